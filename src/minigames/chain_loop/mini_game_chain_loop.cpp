/*
 * Runs the chain game: BallChain works out the distances, and this class moves the balls to match.
 * A shot goes from OnFingerUp through its contact to AddPlayerBallToList, and once it has slid
 * into place FixedUpdate calls CheckGroups, which may start BurstAll. Closing a gap asks for
 * another check, so one shot can set off several bursts before the chain backs up. While
 * playerBallAnimation is set, the chain stands still and the routines own the balls.
 */
#include "minigames/chain_loop/mini_game_chain_loop.h"

#include "engine/tween/tweens.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "framework/utility/random/qz_random.h"
#include "gameplay/rooms/piece_fields.h"
#include "geometry/curves/bezier_curve.h"
#include "minigames/chain_loop/balloon_chain_loop.h"
#include "minigames/chain_loop/chain_loop_portion.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int DefaultColors = 3;
/// The share of the way to the aim that the launcher turns in a second's worth of steps.
constexpr float TurnRate = 30;
constexpr float NewBallScale = 0.5f;
constexpr float NewBallSeconds = 0.5f;
constexpr float InsertSeconds = 0.15f;
constexpr float BurstInterval = 0.05f;
constexpr float ReviveDistance = 10;

}  // namespace

void MiniGameChainLoop::Build() {
    Info().content.AllowOnly({"boards"});
    const Json& board = ChooseBoard();
    board.AllowOnly({"track", "colors", "speed", "pieces"});

    win = Win::ThroughRoom;
    lossDelay = 0;
    hearsTouchWhenLost = true;
    bubbleInfoPosition = {-1.8f, -3.3f};
    AddShell({.touchArea = false});
    portion = ChainLoopPortion::Build(object.AddChild("Portion"), board["track"]);
    AddPieces(portion->object, board);

    balloonMaterials = GlobalVariables::Instance().balloonMaterials;
    // This shuffles the game's own copy, so colour 0 can look different from one game to the next.
    QZRandom::Shuffle(balloonMaterials);
    const int maxColors = Pieces::Positive(board, "colors", DefaultColors);
    // A colour is an index into the materials, so 3 colours need at least materials 0, 1 and 2.
    if (maxColors > int(balloonMaterials.size())) board["colors"].Fail("is more than there are balloon colours");
    // Fill counts its balls from the length, which therefore has to be set first.
    chain.length = portion->path->totalCurveLength;
    chain.ballSpeed = Pieces::Positive(board, "speed", chain.ballSpeed);
    chain.Fill(maxColors, Random::Shared());
}

void MiniGameChainLoop::Start() {
    MiniGameLevel::Start();
    for (BallChain::Link& link : chain.links) {
        // After Fill all links stand at 0, so PlaceBalls hides these balls until the chain rolls
        // in.
        link.ball = BalloonChainLoop::Spawn(portion->PointAt(0));
        link.ball->Paint(link.colorID, balloonMaterials[link.colorID]);
    }
    PlaceBalls();
    SpawnNewBallForPlayer();
}

void MiniGameChainLoop::FixedUpdate() {
    if (IsWon() || IsLost()) return;
    // Until the first touch the chain comes in as far as the entry distance and waits there.
    if (!firstTouch && chain.links.size() >= 2 && chain.links.front().distance >= BallChain::EntryDistance) return;

    // During an animation MoveChain is not called at all, so PlaceBalls cannot pull balls away
    // from their tweens.
    const bool catchingUp = !playerBallAnimation && MoveChain();
    if (IsLost()) return;
    FollowShot();
    // The next ball comes once the last shot has left play or joined the chain, with its gaps
    // closed and the move back done.
    if (!catchingUp && !checkGroups && !chain.IsMovingBack() && !waitingBall && !playerBall) SpawnNewBallForPlayer();
    // A check in the middle of an animation would find the same balls twice.
    if (!catchingUp && checkGroups && !playerBallAnimation) CheckGroups();
    // BurstAll takes a ball out of the chain as its burst begins, so the win can come while the
    // last one still swells.
    if (chain.links.empty()) DoSuccess();
}

bool MiniGameChainLoop::IsSettled() const {
    const bool willMoveBack = groupJustExploded > 0 && chain.links.size() >= 2;
    return !playerBallAnimation && !checkGroups && !willMoveBack && !chain.IsMovingBack();
}

bool MiniGameChainLoop::MoveChain() {
    const BallChain::Step step = chain.Advance(Time::FixedDelta());
    PlaceBalls();
    // A shot in flight or a check still due puts the loss off, as it may yet save the game. If the
    // head is still pushing at the end afterwards, a later step reports it again.
    if (step.reachedEnd && !playerBallIsMoving && !checkGroups) DoGameOver();
    // The check waits until the gap has closed, and then finds the runs that closing it has made.
    checkGroups |= step.catchingUp;
    // The exchange sets the count back to zero, so a burst is paid out once. Two bursts in a row
    // give one move back of twice the time.
    if (chain.links.size() >= 2 && !checkGroups) chain.MoveBack(std::exchange(groupJustExploded, 0));
    TurnLauncher();
    return step.catchingUp;
}

void MiniGameChainLoop::PlaceBalls() {
    for (const BallChain::Link& link : chain.links) {
        link.ball->transform.SetPosition2D(portion->PointAt(link.distance));
        link.ball->object.SetActive(link.distance > 0);
    }
}

void MiniGameChainLoop::TurnLauncher() {
    launcherAngle = Lerp(launcherAngle, playerRotation, TurnRate * Time::FixedDelta());
    portion->playerBallPos->transform.SetLocalAngle(launcherAngle);
}

void MiniGameChainLoop::FollowShot() {
    if (!playerBall) return;
    // An inactive shot has gone back to its pool without joining the chain. Clearing the flags
    // lets the launcher load again.
    if (!playerBall->object.ActiveSelf()) {
        playerBall = nullptr;
        checkGroups = playerBallIsMoving = false;
    } else if (playerBallIsMoving) {
        // Keeps the direction that the last bounce gave, and restores the full speed.
        playerBall->Fly(Normalized(playerBall->Velocity()) * PlayerBallSpeed);
    }
}

void MiniGameChainLoop::SpawnNewBallForPlayer() {
    if (chain.links.empty()) return;
    // Just colours still in the chain, so the shot has a partner somewhere. Each is listed once,
    // so a rare colour is as likely as a common one.
    const std::vector<int> colors = chain.Colors();
    const int color = Random::Shared().Pick(colors);
    waitingBall = BalloonChainLoop::Spawn(portion->playerBallPos->transform.Position2D());
    waitingBall->Paint(color, balloonMaterials[color]);
    Tweens::Scale(waitingBall->transform, NewBallScale, NewBallSeconds).From().SetEase(Ease::OutElastic);
}

void MiniGameChainLoop::OnFingerDown(const Gesture& gesture) {
    firstTouch = true;
    if (playerBallIsMoving) return;
    const Vec2 finger = ToWorld(gesture);
    const Vec2 way = finger - portion->playerBallPos->transform.Position2D();
    // A finger under the launcher aims as its mirror image would.
    playerRotation = Clamp(HeadingOf({way.x, std::abs(way.y)}), LowestAim, 180 - LowestAim) - 90;
    // A lost game still hears the finger, but shows no aim over its continue screen.
    if (!IsLost()) portion->ShowRay(finger);
}

void MiniGameChainLoop::OnFingerUp(const Gesture&) {
    portion->HideRay();
    if (playerBallAnimation) return;
    // The launcher stops turning where it is, so that it keeps pointing the way the shot went.
    playerRotation = launcherAngle;
    playerBallIsMoving = true;
    if (!waitingBall) return;
    groupJustExploded = 0;
    playerBall = std::exchange(waitingBall, nullptr);
    playerBall->Fly(DirectionAt(launcherAngle + 90) * PlayerBallSpeed);
}

void MiniGameChainLoop::AddPlayerBallToList(BalloonChainLoop& shot, const BalloonChainLoop& hit) {
    // The old distances are needed below for the tweens, and `struck` points into this copy, so
    // Insert cannot invalidate it.
    const std::vector<BallChain::Link> before = chain.links;
    const auto struck = std::ranges::find_if(before, [&](const auto& link) { return link.ball.Get() == &hit; });
    // A shot refused here stays in flight.
    if (playerBallAnimation || struck == before.end()) return;

    playerBallIsMoving = false;
    playerBallAnimation = true;
    shot.Land();
    shot.Bounce();
    struck->ball->Bounce();

    const bool behind = portion->IsBehind(shot.transform.Position2D(), struck->distance);
    const int index = chain.Insert({.colorID = shot.colorID, .ball = shot}, int(struck - before.begin()), behind);
    const auto pointAt = [this](float distance) { return Vec3(portion->PointAt(distance), 0); };
    MBTweenPositionGlobal::MoveTo(shot.object, pointAt(chain.links[index].distance), InsertSeconds);
    // Those ahead keep their indices, since the new link goes in at `index`. The point halfway
    // along the track bends the path, so a ball does not cut across a curve.
    for (int i = 0; i < index; ++i) {
        const float from = before[i].distance, to = chain.links[i].distance;
        if (to > from)
            Tweens::Path(before[i].ball->transform, {pointAt((from + to) / 2), pointAt(to)}, InsertSeconds)
                .SetEase(Ease::Linear);
    }
    StartRoutine(AwaitInsertion());
}

Routine MiniGameChainLoop::AwaitInsertion() {
    co_await Seconds(InsertSeconds);
    // Slides that have not quite ended jump to their end, before MoveChain places the balls again.
    for (const BallChain::Link& link : chain.links) {
        Tweens::Kill(link.ball->transform, true);
        if (auto* slide = link.ball->object.Get<MBTweenPositionGlobal>(); slide && slide->IsRunning())
            slide->SetEndStateImmediately();
    }
    playerBall = nullptr;
    playerBallAnimation = false;
    checkGroups = true;
}

void MiniGameChainLoop::CheckGroups() {
    checkGroups = false;
    std::vector<Ref<BalloonChainLoop>> balls;
    // Held by reference, since the indices shift as BurstAll takes links out.
    for (int index : chain.FindGroups()) balls.push_back(chain.links[index].ball);
    if (balls.empty()) return chain.MoveBack(std::exchange(groupJustExploded, 0));
    ++groupJustExploded;
    StartRoutine(BurstAll(std::move(balls)));
}

Routine MiniGameChainLoop::BurstAll(std::vector<Ref<BalloonChainLoop>> balls) {
    playerBallAnimation = true;
    RoutineHandle last;
    for (const Ref<BalloonChainLoop>& ball : balls) {
        std::erase_if(chain.links, [&](const BallChain::Link& link) { return link.ball.Get() == ball.Get(); });
        last = ball->StartRoutine(ball->Burst());
        co_await RealSeconds(BurstInterval);
    }
    // The last burst to start is also the last to end, as they all take equally long, so waiting
    // for it covers the others.
    co_await Until([&last] { return !last.IsRunning(); });
    playerBallAnimation = false;
}

void MiniGameChainLoop::OnWon() {
    portion->HideRay();
}

void MiniGameChainLoop::OnLost() {
    portion->HideRay();
}

void MiniGameChainLoop::OnRevived() {
    chain.Rewind(ReviveDistance);
    // The balls are placed at once, which also hides those taken back to the start or beyond.
    PlaceBalls();
}

}  // namespace Gonflo
