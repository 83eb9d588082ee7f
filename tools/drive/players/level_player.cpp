/*
 * Plays a room one balloon at a time, started where and when a hazard forecast leaves it time to
 * grow. Act waits out the balloons in flight, has AwaitOpening choose a spot and hands it to
 * Inflate, which holds the finger until the balloon is large enough, stalls or is threatened.
 * Looks without a result add up in fruitlessLooks, and from the fourth on each may spend a touch
 * through Jab. The room can end while time passes, so IsRoomInPlay is asked again after waiting.
 */
#include "drive/players/level_player.h"

#include "drive/driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/screen.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/collectible.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/obstacles/doors/button_3d.h"
#include "gameplay/obstacles/doors/connect_piece.h"
#include "gameplay/rooms/room_layout.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr int MostFruitlessLooks = 3;
constexpr float LargestSize = 6.9f;
constexpr float ForecastSeconds = 3.3f;
/// What it keeps between a balloon and a hazard when it plans, and when it holds.
constexpr float PlanningMargin = 0.35f;
constexpr float HoldingMargin = 0.12f;
constexpr float ReactionSeconds = 0.1f;

/// It begins by asking for the room's best size, and over this long comes down to a share of that.
constexpr float PatienceSeconds = 8;
constexpr float HurriedPatienceSeconds = 0.5f;
constexpr float LeastShareOfBest = 0.55f;
constexpr int GlanceFrames = 4;

constexpr int StalledFrames = 8;
constexpr int ShotFrames = 20;
constexpr int MostCalmFrames = 150;
constexpr float RestingSpeed = 0.7f;

/// For a balloon that has to get somewhere in particular.
constexpr float ErrandSize = 3.6f;

/// What in the room still waits to be touched.
std::vector<Vec2> ErrandsIn(const Object& room) {
    std::vector<Vec2> places;
    for (const Button3D* button : room.GetAllInChildren<Button3D>())
        if (button->active) places.push_back(button->transform.Position2D());
    for (const Collectible* key : room.GetAllInChildren<Collectible>())
        if (!key->IsCollected()) places.push_back(key->transform.Position2D());
    for (const ConnectPiece* socket : room.GetAllInChildren<ConnectPiece>())
        if (!socket->IsConnected()) places.push_back(socket->transform.Position2D());
    return places;
}

/// Narrows the choice to the spots under an errand, if there are any worth having.
void AimAtErrands(std::vector<Spot>& spots, std::span<const Vec2> errands) {
    std::vector<Spot> aimed;
    for (Spot spot : spots) {
        // Capped at 3.6, a spot serves an errand above it that is less than half its size aside:
        // at full size 1.5 aside will do, and 2 will not. If no spot serves, the list stays as it
        // was, uncapped.
        spot.size = std::min(spot.size, ErrandSize);
        const auto isAbove = [&](Vec2 errand) {
            return errand.y > spot.position.y && std::abs(errand.x - spot.position.x) < spot.size / 2;
        };
        if (spot.size > ErrandSize / 2 && std::ranges::any_of(errands, isAbove)) aimed.push_back(spot);
    }
    if (!aimed.empty()) spots = std::move(aimed);
}

/// A frozen enemy is a block of ice that stands still, which the survey takes for open room: a touch on it starts no
/// balloon.
bool IsOnIce(Vec2 point) {
    return std::ranges::any_of(Physics2D::OverlapPointAll(point), [](const Collider2D* collider) {
        const Enemy* enemy = collider->object.GetInParents<Enemy>();
        return enemy && enemy->pause;
    });
}

}  // namespace

bool LevelPlayer::IsRoomInPlay() const {
    if (!game || !IsOpen() || game->InTransition() || game->isLastLevelPortion) return false;
    const BalloonManager& balloons = *BalloonManager::Instance();
    return !balloons.IsGameInPause() && CanvasMove::Instance()->NumberOfMove() > 0;
}

void LevelPlayer::Act() {
    if (!game->GameHasStarted()) {
        // At the edge of the screen, where the touch that starts play costs no move and meets no button.
        driver.Tap(Screen::Size() * Vec2(0.01f, 0.55f));
        return Wait(GlanceFrames);
    }
    AwaitCalm();
    const RopeBase* lock = BalloonManager::Instance() ? BalloonManager::Instance()->CurrentRope() : nullptr;
    // A rope paid down to 0 gets no further balloon, while a room without a rope is played on.
    if (!IsRoomInPlay() || (lock && lock->value <= 0)) return;
    if (const auto spot = AwaitOpening(LargestSize)) {
        fruitlessLooks = 0;
        Inflate(*spot);
    } else if (++fruitlessLooks > MostFruitlessLooks && IsRoomInPlay()) {
        Jab();
    }
}

void LevelPlayer::Jab() {
    const Vec2 offset{jabs.Range(-RoomLayout::HalfWidth, RoomLayout::HalfWidth),
                      jabs.Range(RoomLayout::FloorY, RoomLayout::RopeY)};
    // If the point can't be touched, nothing is spent. The count of fruitless looks stands, so the
    // next look that fails draws another point.
    const Vec2 point = game->GetCurrentLevel()->transform.Position2D() + offset;
    if (CanTouch(point)) Tap(point);
}

void LevelPlayer::AwaitCalm() {
    const auto isFlying = [](const Balloon* balloon) {
        return !balloon->hasTouchedTheRope && glm::length(balloon->body->Velocity()) > RestingSpeed;
    };
    // The earliest return is at the seventh glance, after 28 frames, when the counter reads 24 and
    // has passed ShotFrames. This gives a balloon just let go time to pick up speed before it is
    // taken for a resting one.
    for (int frames = 0; frames < MostCalmFrames && IsRoomInPlay(); frames += GlanceFrames) {
        Wait(GlanceFrames);
        if (IsRoomInPlay() && frames > ShotFrames &&
            std::ranges::none_of(BalloonManager::Instance()->GetBalloons(), isFlying))
            return;
    }
}

std::optional<Spot> LevelPlayer::AwaitOpening(float wantedSize) {
    std::vector<Spot> spots = SurveyRoom(game->GetCurrentLevel()->transform.Position2D());
    AimAtErrands(spots, ErrandsIn(game->GetCurrentLevel()->object));
    if (spots.empty()) return std::nullopt;
    // The first spot's size stands for the best the room offers, and keeps this value even if that
    // spot is dropped later.
    const float roomiest = std::min(wantedSize, spots.front().size);
    const float growth = BalloonManager::Instance()->SetCurrentInflateSpeed();
    const float patience = CanvasMove::CountsMoves() ? PatienceSeconds : HurriedPatienceSeconds;

    for (float waited = 0; IsRoomInPlay(); waited += float(GlanceFrames) / Driver::FramesPerSecond) {
        const HazardForecast forecast(ForecastSeconds);
        // The size a balloon could reach before a hazard comes within the margin, capped by the
        // room at the spot. A spot with 0.1 seconds or less counts as 0, which is not enough even
        // once patience has run out.
        const auto safeSize = [&](const Spot& spot) {
            const float seconds =
                forecast.SafeSeconds(spot.position, BalloonManager::StartRadius, growth, PlanningMargin);
            return seconds > ReactionSeconds ? std::min(spot.size, BalloonManager::StartRadius + growth * seconds) : 0;
        };
        const auto best = std::ranges::max_element(spots, {}, safeSize);
        // Halfway through its patience it asks for 0.75 of the roomiest size, so 3 where that is
        // 4. Once patience is over any safe size will do, and after twice as long the look is
        // given up.
        const float asked = waited < patience ? roomiest * Lerp(0.95f, LeastShareOfBest, waited / patience) : 0;
        if (safeSize(*best) > asked) {
            if (CanTouch(best->position) && !IsOnIce(best->position))
                return Spot{best->position, std::min(best->size, wantedSize)};
            // Dropped for the rest of this look, or it would come out best again at the next
            // glance. The iterator is invalid from here on.
            spots.erase(best);
        }
        if (spots.empty() || waited > 2 * patience) break;
        Wait(GlanceFrames);
    }
    return std::nullopt;
}

bool LevelPlayer::CanGrowUnharmed(const Spot& spot, float margin) {
    const float growth = BalloonManager::Instance()->SetCurrentInflateSpeed();
    // To gain 3 at a growth of 2 takes 1.5 seconds, and 0.1 in hand makes 1.6. The forecast then
    // covers 1.8.
    const float needed = (spot.size - BalloonManager::StartRadius) / growth + ReactionSeconds;
    const HazardForecast forecast(needed + 2 * ReactionSeconds);
    return forecast.SafeSeconds(spot.position, BalloonManager::StartRadius, growth, margin) > needed;
}

void LevelPlayer::Inflate(const Spot& spot) {
    Press(spot.position);
    if (!IsRoomInPlay()) return Lift();
    const BalloonHandle balloon = BalloonManager::Instance()->CurrentBalloon();
    const float growth = BalloonManager::Instance()->SetCurrentInflateSpeed();
    // In the fever and bomb modes a touch shoots instead.
    if (!balloon) Wait(ShotFrames);

    float largest = 0;
    // The handle is tested anew after every frame's wait, as the balloon may be gone by then.
    // Eight frames in a row without a new largest size count as stalled.
    for (int stalled = 0; balloon && balloon->isInflating && stalled < StalledFrames; Wait()) {
        const float size = balloon->Scale();
        // A short forecast will do, since it is compared with 0.1 seconds. The margin is narrower
        // than in planning, so a hazard that comes a little closer than planned doesn't end the
        // growth at once.
        const HazardForecast forecast(2 * ReactionSeconds);
        if (size >= spot.size ||
            forecast.SafeSeconds(balloon->transform.Position2D(), size, growth, HoldingMargin) < ReactionSeconds)
            break;
        stalled = size > largest ? 0 : stalled + 1;
        largest = std::max(largest, size);
    }
    Lift();
}

}  // namespace Drive
