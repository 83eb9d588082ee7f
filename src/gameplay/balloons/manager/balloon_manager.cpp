/*
 * Keeps the list of balloons in play and ties the balloon under the finger to the state of the
 * game. `Awake` claims the shared slot behind `Instance`, `DOStart` prepares the level, and
 * `OnStart` opens it to touch. From then on `FixedUpdate` drives it: during play it inflates the
 * current balloon, and in a pause or after the end it makes that balloon vanish. The list holds
 * handles that can become empty, so readers skip those and `RemoveBalloon` sweeps them out.
 */
#include "gameplay/balloons/balloon_manager.h"

#include "engine/platform/screen.h"
#include "framework/events/game_events.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "gameplay/balloons/balloon_skin.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/timed/time_level_counter.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// What a lock asks when its room has set no value.
constexpr int UnsetLockValue = -1;
constexpr int InflateLevelValue = 50;

struct Running {
    Ref<BalloonManager> manager;
    Event<> gameStart;
};

}  // namespace

BalloonManager& BalloonManager::Build(Object& root) {
    BalloonManager& manager = root.Add<BalloonManager>();
    Framework::Events().levelCompletedEvent.Listen(manager, &BalloonManager::OnLevelComplete);
    return manager;
}

BalloonManager* BalloonManager::Instance() {
    return Use<Running>().manager;
}

Event<>& BalloonManager::OnGameStart() {
    return Use<Running>().gameStart;
}

void BalloonManager::Inject(Framework::Injector& in) {
    in(signalHub);
}

void BalloonManager::Awake() {
    // A second manager leaves before it takes the slot or adds a listener, so signals are not
    // handled twice.
    if (Instance()) return object.Destroy();
    Use<Running>().manager = this;
    // The hub has to be injected by now, as it is used without a check.
    signalHub->Get<BalloonTouchedRope>().AddListener(*this, &BalloonManager::OnBalloonTouchedRope);
    signalHub->Get<LevelTransitionFinished>().AddListener(*this, &BalloonManager::OnClimbFinished);
}

void BalloonManager::OnDisable() {
    UnsubscribeTouch();
    StopInflateHaptic();
}

void BalloonManager::DOStart() {
    GameManager::SetNumberOfTry(SaturatingAdd(GameManager::NumberOfTry(), 1));
    UpdateCurrentRope();
    QZPoolManager::Instance().ResetSplatList();
    colorQueue.Set(BalloonSkin::Materials());
    // A configured limit below 0.5 is raised to the starting scale, so that a new balloon does not
    // begin beyond its limit.
    maxRadius = std::max(ABTestHandlerSO::Instance().balloonSettings.MaxInflationSize, StartRadius);
    StartRoutine(NudgeLooseBalloons());
}

void BalloonManager::OnStart() {
    if (!object.ActiveInTree()) return;
    SubscribeTouch();
    // Tries again in case `DOStart` found no room or no main lock; once a lock is held this does
    // nothing.
    UpdateCurrentRope();
}

// Forgets a finger that was down at the loss, and drops the pending deadline, which would
// otherwise still count against the revived player.
void BalloonManager::OnRevive() {
    onTouchDown = false;
    SubscribeTouch();
    checkGameOver = false;
}

void BalloonManager::OnLevelComplete(int, bool, int) {
    UnsubscribeTouch();
}

void BalloonManager::UpdateCurrentRope() {
    const Level* room = GameManager::Instance()->currentGameLevel;
    if (currentRope || !room) return;
    const std::vector<RopeBase*> locks = room->object.GetAllInChildren<RopeBase>();
    const auto main = std::ranges::find_if(locks, &RopeBase::isMainRope);
    if (main == locks.end()) return;

    currentRope = *main;
    // A lock that still holds the marker -1 gets 50; any other value stays. This has to precede
    // the goal text, which shows the result.
    if (currentRope->value == UnsetLockValue) currentRope->Init(InflateLevelValue);
    if (CanvasMove* moves = CanvasMove::Instance()) moves->UpdateGoalText(currentRope->value);
}

void BalloonManager::FixedUpdate() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    // Returns before the start is looked at, so a start during a pause is announced in the first
    // step after it.
    if (pauseGameplay) return DestroyBalloon();

    // The old flag is compared before it is overwritten, which limits the event to the step of the
    // change. While its listeners run, `GameHasStarted` of this class still says false.
    if (!gameHasStarted && game->GameHasStarted()) OnGameStart().Raise();
    gameHasStarted = game->GameHasStarted();

    if (gameHasStarted && !game->isSuccess && !game->isGameOver) {
        // Cleared in each step of play, so that a verdict from an earlier step does not linger.
        tooLarge = false;
        if (IsBalloonInflating()) {
            InflatingBalloon();
            UpdateCurrentValue();
            CheckSurfaces();
        }
        // Runs with or without a balloon under the finger, since the deadline also matters after
        // the last release.
        RunLastBalloonCheck();
    } else if (currentBalloon) {
        // On a win, touch is cut off before the balloon goes, so the finger cannot start another.
        if (game->isSuccess) UnsubscribeTouch();
        DestroyBalloon();
    }
}

int BalloonManager::BallsCount() const {
    // Of three handles with one empty, two count, and `RoomForMore` then gives 148.
    return int(std::ranges::count_if(balloons, [](const BalloonHandle& balloon) { return balloon.Get() != nullptr; }));
}

std::vector<Balloon*> BalloonManager::GetBalloons() const {
    std::vector<Balloon*> live(balloons.begin(), balloons.end());
    std::erase(live, nullptr);
    return live;
}

float BalloonManager::HighestOnScreen() const {
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    float highest = 0;
    for (const Balloon* balloon : GetBalloons()) {
        const Vec3 center = balloon->transform.Position();
        const Vec2 middle = camera->WorldToScreenPoint(center);
        // Its scale is its width.
        const float radius =
            std::abs(camera->WorldToScreenPoint(center + Axis::Right * balloon->Scale()).x - middle.x) / 2;
        highest = std::max(highest, (middle.y + radius) / Screen::Size().y);
    }
    return highest;
}

bool BalloonManager::AnyReaches(float share) {
    const BalloonManager* manager = Instance();
    // With no balloons the height is 0, so a share of 0 is reached whenever there is a manager.
    return manager && manager->HighestOnScreen() >= share;
}

void BalloonManager::AddBalloons(const std::vector<Balloon*>& added) {
    // The list grows during the loop, so a balloon that appears twice in `added` still goes in
    // once.
    for (Balloon* balloon : added)
        if (std::ranges::find(balloons, balloon, &BalloonHandle::Get) == balloons.end()) balloons.emplace_back(balloon);
}

void BalloonManager::RemoveBalloon(Balloon& balloon) {
    // Empty handles are swept out in the same pass.
    std::erase_if(balloons, [&](const BalloonHandle& listed) { return !listed || listed.Get() == &balloon; });
    // Whichever balloon leaves, the buzz of the inflation stops with it.
    StopInflateHaptic();
    if (currentBalloon.Get() == &balloon) currentBalloon = {};
    // Comes after the list and the finger have let go, so that a listener that counts balloons no
    // longer finds this one.
    signalHub->Get<BalloonDestroyed>().Dispatch(&balloon);
    if (TimeLevelCounter* timer = TimeLevelCounter::Instance()) timer->OnBalloonDestroyed();
}

void BalloonManager::DestroyBalloon() {
    // Does nothing without a current balloon, so `FixedUpdate` can call it in every paused step.
    if (currentBalloon) currentBalloon->Vanish();
}

int BalloonManager::GetSplatOrder(bool increment) {
    // Starting from 0, a call with true returns 0 and moves on; a call with false then returns 1
    // and leaves it there for the next splat.
    return increment ? splatOrderInLayer++ : splatOrderInLayer;
}

}  // namespace Gonflo
