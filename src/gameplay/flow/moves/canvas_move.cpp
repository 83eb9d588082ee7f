/*
 * Keeps the count of moves left and brings what depends on it into line: the top bar's labels, the
 * goal card, the closed flag and the padlock button. Build makes the canvas and its markers and
 * subscribes to the game events; Init then sets the count for a level. UseXMove takes moves off
 * through a routine, one SetNumberOfMove call per move, and a low count raises onLowMove, which
 * leads back to CheckPadlock. The labels are handed over separately, so the code tests for them
 * before use.
 */
#include "gameplay/flow/moves/canvas_move.h"

#include "economy/currency/reward_manager.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/events/game_events.h"
#include "frontend/canvas_order.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/goal_panel.h"
#include "gameplay/flow/moves/skip_rv_padlock.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/timed/time_level_counter.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_stats.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.1f;
constexpr Vec2 LossFall{0, -50};
constexpr float LossSeconds = 0.5f;

/// The hammer tutorial shows and hides the button itself until it has been seen, and whenever a room teaches it.
bool ManagesPadlockOffer() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const SkipRvPadlock* offer = SkipRvPadlock::Instance();
    return hub.RV_SKIP_ON_PADLOCK && !(hub.NEW_TUTORIALS && Prefs::GetInt(SkipRvPadlock::TutorialShownKey) == 0) &&
           !(offer && offer->IsTaught());
}

bool HasLevelEnded() {
    const GameManager* game = GameManager::Instance();
    return game && (game->isGameOver || game->isSuccess);
}

}  // namespace

CanvasMove& CanvasMove::Build(Object& root) {
    CanvasMove& counter = root.Add<CanvasMove>();
    counter.canvas = Kit::Canvas(root, CanvasOrder::Scene);
    counter.goalPanel = GoalPanel::Build(AddUi(root, "GoalPanel"));
    SkipRvPadlock::Build(AddUi(root, "SkipRvPadlock"));
    counter.coinUIStartPos = RectOf(AddUi(root, "CoinStart", Place::Center()));
    // Both destinations begin as the same marker on the top edge, so they can be used before
    // others are assigned.
    counter.CoinDestinationSagaMap = counter.MoveDestinationSagaMap = RectOf(AddUi(root, "TopEdge", Place::Top()));

    Framework::GameEvents& events = Framework::Events();
    events.onClickedStartButton.Listen(counter, [&counter] { counter.goalPanel->Leave(); });
    events.gameOverWhyEvent.Listen(counter, [&counter](const std::string&) { counter.isGameOver = true; });
    events.transitionOnStart.Listen(counter, [&counter] { counter.isGameOver = false; });
    events.onLowMove.Listen(counter, [&counter](int) { counter.CheckPadlock(); });
    events.onLockDecrementStart.Listen(counter, &CanvasMove::OnLockDecrementStart);
    events.onLockDecrementEnd.Listen(counter, &CanvasMove::CheckPadlock);
    return counter;
}

void CanvasMove::Start() {
    if (RewardManager* rewards = RewardManager::Instance()) rewards->coinDestination = CoinDestinationSagaMap;
}

void CanvasMove::SetNumberOfMove(int moves) {
    // A drop of one shows nothing; a larger one does, so 12 to 7 shows -5. This has to come before
    // the store below, because it needs the old count. It also uses the number asked for, not the
    // clamped one: 2 to -3 shows -5, though 0 is stored.
    if (moves < numberOfMove - 1) ShowLoss(SaturatingAdd(moves, -numberOfMove));
    numberOfMove = Clamp(moves, 0, MostMoves);
    // At 0 the counter closes only if the lock value last reported is above 0. With 0 or -1 the
    // flag stays as it was.
    if (numberOfMove > 0)
        isGameOver = false;
    else if (currentLockValue > 0)
        isGameOver = true;
    if (textNumberOfMove) textNumberOfMove->SetText(std::to_string(numberOfMove));
}

// The fade runs on the group and the fall on its rect, so both are stopped first. A loss that
// comes during an earlier one then starts again from the top, fully opaque.
void CanvasMove::ShowLoss(int difference) {
    if (!fallingText) return;
    CanvasGroup& group = *fallingTextCanvasGroup;
    Tweens::Kill(group);
    Tweens::Kill(group.rect);
    fallingText->SetText(std::to_string(difference));
    group.alpha = 1;
    group.rect.SetAnchoredPosition({});
    Tweens::AnchoredMove(group.rect, LossFall, LossSeconds).SetEase(Ease::InQuad);
    Tweens::Fade(group, 0, LossSeconds).SetEase(Ease::InExpo);
}

void CanvasMove::Init(int moves, bool withFadeOut, bool fromRevive) {
    if (textNumberOfMove) {
        Tweens::Kill(textNumberOfMove->transform);
        textNumberOfMove->transform.SetLocalScale(1);
    }
    // This may itself show a loss, as when 20 moves were left and the new level gives 12, so the
    // falling text is hidden only after it.
    SetNumberOfMove(moves);
    if (fallingTextCanvasGroup) {
        Tweens::Kill(*fallingTextCanvasGroup);
        fallingTextCanvasGroup->alpha = 0;
    }

    if (fromRevive)
        goalPanel->Dismiss();
    else if (withFadeOut)
        goalPanel->Present();
    else
        goalPanel->Leave();
}

bool CanvasMove::CountsMoves() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    return !(hub.MINIGAMES && GlobalVariables::Instance().IsNormalMode() && TimeLevelCounter::ReplacesMoves());
}

void CanvasMove::UseXMove(int numOfMoveUsed, float lockValue) {
    if (isGameOver || !CountsMoves()) return;
    // Stored before the routine starts, because SetNumberOfMove reads it when the count reaches 0.
    currentLockValue = lockValue;
    GameStats::MovesUsed(numOfMoveUsed);
    StartRoutine(COUseXMove(numOfMoveUsed));
}

// Takes the moves off one by one, 0.1 seconds apart, and stops early if the counter closes on the
// way. The last step neither pulses nor waits.
Routine CanvasMove::COUseXMove(int count) {
    while (count-- > 0) {
        SetNumberOfMove(numberOfMove - 1);
        if (numberOfMove >= 1 && numberOfMove <= LowMoves) Framework::Events().onLowMove.Raise(numberOfMove);
        if (count == 0 || isGameOver) co_return;

        if (textNumberOfMove) {
            // A pulse lasts 0.2 seconds out and back, but the next step comes after 0.1, so the
            // one still running is cut and the scale reset, or the label would grow from step to
            // step.
            Tweens::Kill(textNumberOfMove->transform);
            textNumberOfMove->transform.SetLocalScale(1);
            Tweens::Scale(textNumberOfMove->transform, PulseScale, PulseSeconds).SetLoops(2, LoopType::Yoyo);
        }
        co_await Seconds(PulseSeconds);
    }
}

void CanvasMove::UpdateGoalText(int value) {
    goalPanel->goalText->SetText(std::to_string(value));
}

// A count of 0 does not qualify by itself; 1 up to the configured limit does, and in a harder
// level the count does not matter.
bool CanvasMove::DeservesPadlockOffer() const {
    const GameManager* game = GameManager::Instance();
    return (numberOfMove >= 1 && numberOfMove <= ABTestHandlerSO::Instance().RV_SKIP_PADLOCK_MOVE_TO_TRIGGER) ||
           (game && game->currentGameLevel->isHarderLevel);
}

void CanvasMove::CheckPadlock() {
    if (!ManagesPadlockOffer()) return;
    SkipRvPadlock* offer = SkipRvPadlock::Instance();
    if (!offer) return Log::Error("SkipRvPadlock is null. Singleton not work.");

    // Once the level has ended the offer is called for at any count, though Show still declines
    // without an unopened rope.
    if (DeservesPadlockOffer() || HasLevelEnded())
        offer->Show();
    else
        offer->Hide();
}

// Only hides. Whether to show the button is left to CheckPadlock, when the count-down ends.
void CanvasMove::OnLockDecrementStart() {
    SkipRvPadlock* offer = SkipRvPadlock::Instance();
    if (offer && ManagesPadlockOffer() && !DeservesPadlockOffer() && !HasLevelEnded()) offer->Hide();
}

}  // namespace Gonflo
