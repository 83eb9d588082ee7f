/*
 * Runs the pin game: a touch shoots the front ball of the queue, the ball reports what it meets,
 * and `OnBulletCollision` turns that into a pin or a loss. `playerBall` stays set from the shot
 * until the pin is made or the game is revived, which blocks a second shot meanwhile. The game is
 * won when a pin is made with the queue empty.
 */
#include "minigames/qz/mini_game_qz.h"

#include "engine/physics/collider_2d.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "minigames/qz/balloon_qz.h"
#include "minigames/qz/balloon_qz_center.h"
#include "minigames/qz/qz_portion.h"
#include "minigames/qz/tween_rotation_qz.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float QueueSpacing = 1;
constexpr float CastDistance = 100;

// Index 0 is the launching place, and each further ball waits one unit lower.
Vec2 PlaceInQueue(int index) {
    return QZPortion::PlayerBallPos - Vec2(0, QueueSpacing * float(index));
}

bool IsPin(const Hit2D& hit) {
    return hit.collider->object.Layer() == LayersInt::ENEMY;
}

}  // namespace

void MiniGameQZ::Build() {
    Info().content.AllowOnly({"boards"});
    const Json& board = ChooseBoard();
    board.AllowOnly({"balls", "wheels", "pieces"});

    // In the sky above the board, clear of the wheel and of the queue of balls, since the touch that dismisses it also
    // shoots; and to the left, clear of a done mission's claim under the top bar.
    bubbleInfoPosition = {-3.2f, 5.4f};
    AddShell({.touchArea = false});
    portion = QZPortion::Build(object.AddChild("Portion"), board);
    AddPieces(portion->object, board);
}

void MiniGameQZ::Start() {
    MiniGameLevel::Start();
    for (TweenRotationQZ* wheel : portion->tweenList) wheel->Play();
    // Numbers count down to 1 at the back: three balls read 3, 2, 1 from the front.
    for (int i = 0; i < portion->nbPlayerBalloons; ++i)
        playerBalloonList.emplace_back(BalloonQZ::Spawn(*this, PlaceInQueue(i), portion->nbPlayerBalloons - i));
}

void MiniGameQZ::OnFingerDown(const Gesture&) {
    // The order matters: while a ball flies, the test stops before the exchange and leaves
    // `touchHasShot` as it was.
    if (playerBall || std::exchange(touchHasShot, true) || playerBalloonList.empty()) return;
    playerBall = playerBalloonList.front();
    playerBalloonList.pop_front();
    for (int i = 0; BalloonQZ * ball : playerBalloonList) ball->MoveTo(PlaceInQueue(i++));
    playerBall->Shoot();
    SoundManager::PlayFX(SoundFX::SOUND_TAC);
    HapticHelper::Selection();
}

// Casts from the launching place rather than from the ball, so it covers the whole path, including
// what the ball has already passed. Balls of the queue and the shot itself are left out.
std::vector<Hit2D> MiniGameQZ::LineOfFire() {
    std::vector<Hit2D> hits =
        Physics2D::CircleCastAll(QZPortion::PlayerBallPos, BalloonQZ::Diameter / 2, {0, 1}, CastDistance, {Targets});
    std::erase_if(hits, [](const Hit2D& hit) { return hit.collider->object.Get<BalloonQZ>(); });
    return hits;
}

// Gives false only for a reported pin when no pin lies in the line of fire, and the shot then
// flies on. Otherwise a reported enemy loses, then a reported pin or a pin first in line, then an
// enemy first in line that the ball skipped. What remains makes a pin.
bool MiniGameQZ::OnBulletCollision(BalloonQZ& balloon, BalloonQZCenter* balloonCenter) {
    const std::vector<Hit2D> hits = LineOfFire();
    if (!balloonCenter && std::ranges::none_of(hits, IsPin)) return false;

    // A shot covers more than its own radius in a frame, so the cast has the last word on what it passed.
    const Hit2D* first = hits.empty() ? nullptr : &hits.front();
    auto* passed = first ? first->collider->object.GetInParents<BalloonQZCenter>() : nullptr;
    if (balloonCenter && balloonCenter->enemy) {
        Lose(balloon, balloonCenter);
    } else if (!balloonCenter || (first && IsPin(*first))) {
        Lose(balloon, nullptr);
    } else if (passed && passed->enemy) {
        // The ball has gone past the enemy, so it is set back to where it would have touched it.
        balloon.PlaceAt(first->centroid);
        Lose(balloon, passed);
    } else {
        MakePin(balloon);
    }
    return true;
}

void MiniGameQZ::MakePin(BalloonQZ& balloon) {
    portion->AddPin(balloon.Number());
    balloon.ReturnToPool();
    playerBall = nullptr;
    SoundManager::PlayFX(SoundFX::SOUND_BOUNCE);
    HapticHelper::LightImpact();
    portion->balloonCenter->Play(BalloonClips::SpawnBounce);
    // The shot ball has already left the queue, so this is the number still to shoot: 2 after the
    // first of three.
    portion->balloonCenter->SetNumber(int(playerBalloonList.size()));
    if (playerBalloonList.empty()) DoSuccess();
}

// `playerBall` stays set, so no further touch shoots and `OnRevived` can find the ball that lost.
void MiniGameQZ::Lose(BalloonQZ& balloon, BalloonQZCenter* enemy) {
    for (TweenRotationQZ* wheel : portion->tweenList) wheel->Halt();
    SoundManager::PlayFX(SoundFX::SOUND_METAL_BAR);
    balloon.Crash();
    if (enemy) enemy->Play(BalloonClips::TapReaction);
    HapticHelper::HeavyImpact();
    DoGameOver();
}

void MiniGameQZ::OnRevived() {
    for (TweenRotationQZ* wheel : portion->tweenList) wheel->Play();
    // The lost ball goes back to the front with its number, so the shot can be tried again and the
    // count stays right.
    if (playerBall) playerBalloonList.push_front(std::exchange(playerBall, nullptr));
    for (int i = 0; BalloonQZ * ball : playerBalloonList) ball->PlaceAt(PlaceInQueue(i++));
    touchHasShot = false;
}

}  // namespace Gonflo
