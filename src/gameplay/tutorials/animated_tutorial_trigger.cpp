/*
 * Runs one scripted lesson for the level as a routine that waits on time, touches and the progress
 * of the game. Start picks the routine, or destroys the object where there is no lesson to give.
 * Both routines open the level's main lesson through OpenLesson, which also reveals the help
 * button, and show a pointer popup that ClosePointers takes away. OnDestroy calls ClosePointers
 * too, so a routine cut short leaves no pointer behind.
 */
#include "gameplay/tutorials/animated_tutorial_trigger.h"

#include "engine/input/input.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/timed/time_level_counter.h"
#include "gameplay/tutorials/tutorial_popups.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int HelpButtonOrder = 100;
constexpr int LiftedCounterOrder = 32000;
constexpr float ReadingSeconds = 3;

bool IsFingerDown() {
    return Input::GetFinger().isDown;
}

bool HasLeftFirstRoom() {
    return GameManager::Instance()->CurrentLevelIndex() > 0;
}

template <class Screen>
void CloseIfOpen() {
    // A screen that is missing from the scene or not visible is passed over, so this may be called
    // at any time.
    if (Screen* screen = FindInScene<Screen>(); screen && screen->IsVisible()) screen->UI_Close();
}

}  // namespace

AnimatedTutorialTrigger& AnimatedTutorialTrigger::Build(Object& root) {
    auto& trigger = root.Add<AnimatedTutorialTrigger>();
    Kit::Canvas(root, HelpButtonOrder);
    trigger.tutorialButtonRoot = Kit::IconButton(Kit::SafeArea(root), "Help", "glyphs/question")
                                     .At(Anchor::TopLeft, HudLayout::Margin + 60, HudLayout::ThirdRowY)
                                     .OnClick(trigger, &AnimatedTutorialTrigger::OpenCurrentTutor)
                                     .Hidden()
                                     .Root();
    return trigger;
}

void AnimatedTutorialTrigger::Inject(Framework::Injector& in) {
    in(uiFrame, signalHub);
}

void AnimatedTutorialTrigger::Start() {
    const int level = CurrentLevel::Get();
    // Destroying the object takes the help button with it, as the button is built under the same
    // root.
    if (!ABTestHandlerSO::Instance().tutorialSettings.UseAnimatedTutorials || level > 2) return object.Destroy();
    StartRoutine(level == 1 ? FirstLevelTutorialFlow() : SecondLevelTutorialFlow());
}

void AnimatedTutorialTrigger::OpenCurrentTutor() {
    // Asking for the lesson by the button also stops the clock; the routines call OpenLesson
    // directly and leave the clock alone.
    OpenLesson();
    if (TimeLevelCounter* timer = TimeLevelCounter::Instance()) timer->SetGameStarted(false);
}

void AnimatedTutorialTrigger::OpenLesson() {
    tutorialButtonRoot->SetActive(true);
    if (CurrentLevel::Get() == 1)
        uiFrame->Open<TutorialTapAndHoldPopup>();
    else if (ABTestHandlerSO::Instance().balloonSettings.IsBalloonAbilitiesActive)
        uiFrame->Open<TutorialSpecialAbilityPopup>();
    else
        uiFrame->Open<TutorialTrapEnemiesPopup>();
}

Routine AnimatedTutorialTrigger::FirstLevelTutorialFlow() {
    const Ref<BalloonManager> balloons = BalloonManager::Instance();
    // Play is held for the first second only, and released before the lesson opens.
    balloons->PauseGameplay(true);
    co_await Seconds(1);
    balloons->PauseGameplay(false);
    OpenLesson();
    // Gives the popup time to appear: the next wait ends as soon as none is found in the scene.
    co_await Seconds(0.5f);
    co_await Until([] { return !FindInScene<TutorialTapAndHoldPopup>(); });
    // Goes on once there is a balloon and the finger is up, so the next popup does not open in the
    // middle of a touch.
    co_await Until([&balloons] { return balloons->BallsCount() > 0 && !IsFingerDown(); });

    co_await Seconds(1);
    uiFrame->Open<TutorialBreakLockPopup>();
    co_await Seconds(ReadingSeconds);
    // The pointer stays for at least the three seconds above, then goes at a touch or once the
    // first room is left.
    co_await Until([] { return IsFingerDown() || HasLeftFirstRoom(); });
    ClosePointers();
}

Routine AnimatedTutorialTrigger::SecondLevelTutorialFlow() {
    co_await Until([] { return GameManager::Instance()->GameHasStarted(); });
    Object& counter = *TopBorderHandler::Instance()->movesCounter;
    const bool timed = TimeLevelCounter::ReplacesMoves();
    // The lesson points at what counts the balloons down: the moves, or the clock in their place.
    Object& shown = timed && TimeLevelCounter::Instance() ? TimeLevelCounter::Instance()->Panel() : counter;
    // A canvas of its own lets the counter sort above the rest; the reference is kept so that
    // ClosePointers can remove it and the counter sinks back.
    auto& lifted = shown.Add<Canvas>();
    lifted.OverrideSorting(LiftedCounterOrder);
    counterCanvas = lifted;
    // With the clock in use the moves counter is hidden, and otherwise it is made sure to be
    // visible.
    counter.SetActive(!timed);
    uiFrame->Open<TutorialMovesPopup>();
    co_await Seconds(ReadingSeconds);
    ClosePointers();

    signalHub->Get<LevelTransitionFinished>().AddListener(this, [this] { levelTransitionFinished = true; });
    // Both are needed: the room index must have moved past 0 and the transition must have been
    // signalled, so the lesson does not open while the rooms are still changing.
    co_await Until([this] { return HasLeftFirstRoom() && levelTransitionFinished; });
    OpenLesson();
}

void AnimatedTutorialTrigger::ClosePointers() {
    CloseIfOpen<TutorialBreakLockPopup>();
    CloseIfOpen<TutorialMovesPopup>();
    if (counterCanvas) counterCanvas->DestroyComponent();
}

}  // namespace Gonflo
