/*
 * Runs the peg game as a cycle of aiming, shooting and reloading. A touch sets the aim,
 * `FixedUpdate` turns the launcher towards it, and lifting the finger launches the ball. The ball
 * then moves from `waitingBall` to `playerBall`, and the two are never set together; once both are
 * null the launcher reloads. Popping the last peg wins, and losing the last ball with no move left
 * loses.
 */
#include "minigames/peg_bounce/mini_game_peg_bounce.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "minigames/base/ball_look.h"
#include "minigames/base/spawn_balloons.h"
#include "minigames/peg_bounce/balloon_peg_bounce.h"
#include "minigames/peg_bounce/peg_bounce_portion.h"
#include "startup/config/juiciness.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr Vec3 PegShape{1, 1, 0.25f};
/// The share of the way to the aim that the launcher turns in a second's worth of steps.
constexpr float TurnRate = 30;
constexpr float ReloadSeconds = 0.5f;
constexpr float ShotEndVolume = 0.2f;

}  // namespace

float MiniGamePegBounce::AimFor(Vec2 offset) {
    // A finger over the launcher aims as its mirror image would.
    return -std::atan2(std::abs(offset.y), SidewaysWeight * offset.x) * RadToDeg;
}

void MiniGamePegBounce::Build() {
    Info().content.AllowOnly({"boards"});
    const Json& board = ChooseBoard();
    board.AllowOnly({"pegs", "cup", "pieces"});

    moves = Moves::Ten;
    bubbleInfoPosition = {-1.8f, -5.3f};
    AddShell({.touchArea = false});
    portion = PegBouncePortion::Build(object.AddChild("Portion"), board);
    AddPieces(portion->object, board);
    object.Add<SpawnBalloons>().paintsByColorId = true;
}

void MiniGamePegBounce::Start() {
    MiniGameLevel::Start();
    for (const BalloonInfo& entry : portion->balloonList) {
        Balloon& peg = object.Require<SpawnBalloons>().SpawnBalloon(entry);
        // Kinematic, so that neither gravity nor the ball moves a peg.
        peg.body->SetType(BodyType::Kinematic);
        peg.SetChildScale(PegShape);
        pegs.emplace_back(&peg);
    }
    waitingBall = BalloonPegBounce::Spawn(*this, PegBouncePortion::LauncherAt);
}

void MiniGamePegBounce::OnFingerDown(const Gesture& gesture) {
    // A touch without a loaded ball leaves `hasAimed` false, so lifting that finger shoots
    // nothing.
    if (!waitingBall) return;
    aim = AimFor(ToWorld(gesture) - PegBouncePortion::LauncherAt);
    hasAimed = true;
    portion->ShowTrajectory(PlayerBallSpeed);
}

void MiniGamePegBounce::OnFingerUp(const Gesture&) {
    if (!std::exchange(hasAimed, false)) return;
    // The shot goes where the launcher points now, even if it has not finished turning. Taking
    // that as the aim also stops the turn.
    aim = heading;
    playerBall = std::exchange(waitingBall, nullptr);
    playerBall->Launch(DirectionAt(heading) * PlayerBallSpeed);
    // The move is paid at launch, but the loss is judged in `FollowShot` when the ball is gone,
    // which leaves the cup time to give the move back.
    if (CanvasMove* counter = CanvasMove::Instance()) counter->SetNumberOfMove(counter->NumberOfMove() - 1);
    portion->HideTrajectory();
}

void MiniGamePegBounce::FixedUpdate() {
    if (!IsPlaying()) return;
    // Covers a share of what is left of the way. With a fixed step of 0.02 seconds that is 0.6, so
    // a turn from -90 to -30 passes -54 and then -39.6.
    heading = Lerp(heading, aim, TurnRate * Time::FixedDelta());
    // The launcher shoots along its up direction, which lies at 90 degrees when unturned.
    portion->playerBallPos->transform.SetLocalAngle(heading - 90);
    if (playerBall) FollowShot();
    if (!IsLost() && !playerBall && !waitingBall) Reload();
}

void MiniGamePegBounce::FollowShot() {
    if (playerBall->object.ActiveSelf()) playerBall->GiveUpIfStuck();
    // Looked at again because `GiveUpIfStuck` may just have returned the ball to its pool.
    if (playerBall->object.ActiveSelf()) return;

    playerBall = nullptr;
    SoundManager::PlayFX(SoundFX::SOUND_IMPACT, transform.Position(), ShotEndVolume);
    if (const CanvasMove* counter = CanvasMove::Instance(); counter && counter->NumberOfMove() == 0) DoGameOver();
}

void MiniGamePegBounce::Reload() {
    waitingBall = BalloonPegBounce::Spawn(*this, PegBouncePortion::LauncherAt);
    // With `From` the given scale is the start: the ball grows from half its diameter to the size
    // it was spawned with.
    Tweens::Scale(waitingBall->transform, BalloonPegBounce::Diameter / 2, ReloadSeconds)
        .From()
        .SetEase(Ease::OutElastic);
    portion->ShowTrajectory(PlayerBallSpeed);
}

// The game manager gives the moves.
void MiniGamePegBounce::OnRevived() {
    // With no peg left, no further hit could win the game, so it is won here.
    if (pegs.empty()) DoSuccess();
}

void MiniGamePegBounce::OnPegHit(Balloon& peg) {
    const auto standing = std::ranges::find(pegs, &peg, &BalloonHandle::Get);
    // A peg that has been popped is no longer in the list, so a late contact with it counts for
    // nothing.
    if (standing == pegs.end()) return;

    peg.UpdateVolume(peg.balloonValue - 1);
    if (peg.balloonValue <= 0) {
        pegs.erase(standing);
        BallExplode(peg.transform, *peg.renderers.front());
        peg.Explode(true);
        if (pegs.empty()) DoSuccess();
    } else if (IsJuicy()) {
        HapticHelper::LightImpact();
        peg.bounce->Play(BalloonClips::SpawnBounce);
    }
}

}  // namespace Gonflo
