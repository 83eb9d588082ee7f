/*
 * Grows a twin right beside a balloon, so that the two touch at the same size. Act waits until
 * earlier merges have settled, then goes through the balloons from the highest colour down and
 * inflates at the first that has both a free spot and a safe moment. If none has, it falls back on
 * the widest opening LevelPlayer can find.
 */
#include "drive/players/minigames/merge_player.h"

#include "engine/physics/physics_2d.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/rooms/room_layout.h"
#include "startup/config/constants.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

/// Colour k begins at a size of k + 0.5.
constexpr float SizeOfFirstColor = 0.62f;
constexpr float LargestSize = 6.9f;
constexpr int WidestAngle = 80;
constexpr int AngleStep = 8;
constexpr float Clearance = 0.03f;
constexpr float Margin = 0.25f;
constexpr int SettlingFrames = 45;
constexpr int PatienceGlances = 200;
constexpr int GlanceFrames = 4;

/// Where the balloon should be once it has merged: at the next colour, or else anywhere below.
Vec2 GoalAfter(const Balloon& balloon) {
    for (const Balloon* other : BalloonManager::Instance()->GetBalloons())
        if (other->colorID == balloon.colorID + 1) return other->transform.Position2D();
    return balloon.transform.Position2D() - Vec2(0, RoomLayout::Height);
}

}  // namespace

MergePlayer::MergePlayer(Driver& driver, MiniGameMerge&) : LevelPlayer(driver, *GameManager::Instance()) {}

void MergePlayer::Act() {
    if (!game->GameHasStarted()) return LevelPlayer::Act();
    AwaitMerges();
    if (!IsRoomInPlay() || BalloonManager::Instance()->CurrentRope()->value <= 0) return;

    std::vector<Balloon*> balloons = BalloonManager::Instance()->GetBalloons();
    std::ranges::stable_sort(balloons, std::greater(), &Balloon::colorID);
    // Held by handle, because AwaitSafety lets time pass and a balloon further down the list may
    // be gone when its turn comes.
    for (const BalloonHandle& balloon : std::vector<BalloonHandle>(balloons.begin(), balloons.end())) {
        const std::optional<Spot> spot = balloon && IsRoomInPlay() ? SpotForTwin(*balloon) : std::nullopt;
        if (spot && AwaitSafety(*spot)) return Inflate(*spot);
    }
    if (const auto spot = IsRoomInPlay() ? AwaitOpening(LargestSize) : std::nullopt) Inflate(*spot);
}

void MergePlayer::AwaitMerges() {
    const auto isBusy = [](const Balloon* balloon) { return balloon->isMerging || balloon->balloonIsScaling; };
    for (int glances = 0; glances < PatienceGlances; ++glances) {
        AwaitCalm();
        Wait(SettlingFrames);
        // A merge can set balloons moving again, so while one is busy the whole wait starts over.
        if (!IsRoomInPlay() || std::ranges::none_of(BalloonManager::Instance()->GetBalloons(), isBusy)) return;
    }
}

std::optional<Spot> MergePlayer::SpotForTwin(const Balloon& balloon) {
    // Colour 3 asks for 3.62. Colour 7 would need 7.62, more than the largest size, and gets no
    // twin.
    const float size = SizeOfFirstColor + float(balloon.colorID);
    if (size > LargestSize) return std::nullopt;
    const Rect room{{-RoomLayout::HalfWidth, RoomLayout::FloorY}, {RoomLayout::HalfWidth, RoomLayout::RopeY}};
    const QueryFilter obstacles{
        .layers = ~LayerMask::Of(LayersInt::ENEMY), .triggers = false, .ignore = &balloon.object};
    const Vec2 goal = GoalAfter(balloon);
    std::optional<Spot> best;
    for (int angle = -WidestAngle; angle <= WidestAngle; angle += AngleStep) {
        // Angle 0 points straight down, and the fan reaches 80 degrees to either side. The
        // distance below is half of both sizes together, so the grown twin just meets the balloon.
        const Vec2 away = DirectionAt(float(angle - 90));
        const Vec2 center = balloon.transform.Position2D() + away * (size + balloon.Scale()) / 2.f;
        // Keeps the centre nearest the goal, and spares the physics query for those that can't
        // win.
        if (best && glm::distance(center, goal) >= glm::distance(best->position, goal)) continue;
        // The circle is a little smaller than the twin, so that merely touching a neighbour
        // doesn't rule the spot out. Enemies are left out here, since AwaitSafety judges the
        // hazards over time.
        if (room.Contains(center) && !Physics2D::OverlapCircle(center, size / 2 - Clearance, obstacles) &&
            CanTouch(center))
            best = Spot{center, size};
    }
    return best;
}

bool MergePlayer::AwaitSafety(const Spot& spot) {
    // The wait stands in the loop's step, so a spot that is safe at once is taken without delay.
    for (int glances = 0; glances < PatienceGlances && IsRoomInPlay(); ++glances, Wait(GlanceFrames))
        if (CanGrowUnharmed(spot, Margin)) return true;
    return false;
}

}  // namespace Drive
