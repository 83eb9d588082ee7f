/*
 * Builds a UIFrame with one panel layer and one popup layer and drives it through opening,
 * closing, transitions, the back key, background touches, properties, misuse and queueing. The
 * screen types hold almost no code of their own: the fixture registers them with different closing
 * options, and a test picks a screen for the option it needs. Late is left out of those settings,
 * so tests can add it at run time or use it as an unknown type. Results are read from the frame's
 * queries, from the active children of the popup layer, and from the collected notes and errors.
 */
#include "framework/ui/ui_frame.h"

#include "engine/input/input.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "framework/tweens/mb_tween_animation.h"
#include "framework/ui/queue/screen_task.h"
#include "framework/ui/transitions.h"
#include "framework_test.h"

using namespace Engine;
using namespace Framework;
using namespace testing;

namespace {

// The coin count marks which call's properties a screen ended up with.
struct Prize : IScreenProperties {
    int coins = 0;
};
// Derives from Prize, so it is accepted where a Prize is expected; Riddle shares only the
// interface with it and counts as the wrong type.
struct BigPrize : Prize {};
struct Riddle : IScreenProperties {};

// Each screen passes itself as Self, so the inherited Build adds the derived component to the root
// and no screen has to write a builder of its own.
template <class Self>
struct TestScreen : UIScreen<Prize> {
    static Self& Build(Object& root) { return root.Add<Self>(); }
};
struct Low : TestScreen<Low> {};
struct Mid : TestScreen<Mid> {};
struct Top : TestScreen<Top> {};
struct Toast : TestScreen<Toast> {};
struct Late : TestScreen<Late> {};
// Closes itself from inside its own opened notice, so by the time Open returns to the caller the
// screen is already gone from the layer.
struct Shy : TestScreen<Shy> {
    void OnOpened() override { UI_Close(); }
};
// The one registered screen with a transition. Its opening and closing take time, which lets a
// test act while the frame is blocked; the others open within the call.
struct Animated : UIScreen<> {
    static Animated& Build(Object& root) {
        root.Add<SimpleScaleTransition>();
        return root.Add<Animated>();
    }
};

class UiFrameTest : public Testing::FrameworkTest {
protected:
    // Member initialisers run before this body, so frame already refers to the built frame when it
    // is bound.
    UiFrameTest() {
        Install([this](Installer& project) {
            project.BindObject(frame).Initialize();
            project.FromNew<Framework::ScreenQueueManager>();
        });
    }

    /// What shows in the popup layer, from the bottom up.
    std::vector<std::string> Stack() const {
        // Goes through the children in sibling order and drops inactive ones. A closed screen that
        // is kept therefore does not count, while the background blocker, a child of the same
        // layer, does.
        std::vector<std::string> names;
        for (const Object* child : frame.GetLayerByName("Popups")->object.Children())
            if (child->ActiveSelf()) names.push_back(child->name);
        return names;
    }
    // The two frames let the tap be handled before the caller looks at the result.
    void PressBack() {
        Input::TapKey(Key::Back);
        RunFrames(2);
    }
    void TouchBackground() {
        Input::PressFinger({20, 20});
        Input::LiftFinger();
        RunFrames(2);
    }

    // Layer order matters to the tests: Panels comes before Popups, so Toast is listed first among
    // the visible screens even when it was opened last. Low answers to the back key, Mid only to a
    // background click, Top to the key and is destroyed on closing, Shy to neither.
    UIFrame& frame = UISettings{
        .layers = {
            {"Panels", LayerType::Panel, {ScreenInfo::Of<Toast>({.closeWithEscape = true})}},
            {"Popups",
             LayerType::Popup,
             {
                 ScreenInfo::Of<Low>({.closeWithEscape = true}),
                 ScreenInfo::Of<Mid>({.closeWithBgClick = true}),
                 ScreenInfo::Of<Top>({.closeWithEscape = true, .destroyOnClose = true}),
                 ScreenInfo::Of<Shy>(),
                 ScreenInfo::Of<Animated>({.closeWithEscape = true}),
             }},
        }}.BuildUIFrame();
};

TEST_F(UiFrameTest, AScreenPassesThroughItsStatesAndBlocksTheFrameMeanwhile) {
    const std::array names{"Created", "Opening", "Opened", "Closing", "Closed"};
    // The index is cast to the event type, so the names have to stand in the order of its
    // enumerators.
    for (std::size_t i = 0; i < names.size(); ++i)
        frame.AddEventForScreen<Animated>(OnScreenEvent(i), *this, Note(names[i]));

    const Animated* screen = frame.Open<Animated>();
    // Still in its opening, the screen is handed back unchanged and the call logs the first error;
    // the Close after it logs the second. The back key adds no third, because the blocked frame
    // ignores it.
    EXPECT_EQ(frame.Open<Animated>(), screen);
    frame.Close<Animated>();
    PressBack();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[UIFrame] Screen is not in 'Closed' state, can not open: "),
                                          StartsWith("[UIFrame] Screen is not in 'Opened' state, can not close: ")));
    EXPECT_THAT(TakeNotes(), ElementsAre("Created", "Opening"));
    EXPECT_FALSE(frame.IsInteractable());

    // Long enough for the opening to end, which also frees the frame for the next key press.
    RunSeconds(0.3f);
    EXPECT_TRUE(frame.IsOpen<Animated>() && frame.IsInteractable());
    PressBack();
    EXPECT_FALSE(frame.IsInteractable());
    RunSeconds(0.2f);
    // Only the later three notes are left, since the earlier TakeNotes emptied the list.
    EXPECT_THAT(TakeNotes(), ElementsAre("Opened", "Closing", "Closed"));
    EXPECT_TRUE(frame.IsInteractable());
    EXPECT_THAT(Stack(), IsEmpty());
}

// Puts five kinds of transition through the same two rounds with time stopped, their tweens killed
// and a scene loaded half way. Each must still end in a fully open or fully closed screen and give
// the frame back.
TEST_F(UiFrameTest, EveryTransitionEndsInAPausedGameThatLeavesItsScene) {
    // A std::function can hold a pointer to a member template instance beside lambdas: called with
    // an Object, it adds the component to that object.
    const std::vector<std::function<UITransition&(Object&)>> kinds{
        &Object::Add<SimpleScaleTransition>,
        &Object::Add<SimpleFadeTransition>,
        &Object::Add<ScreenSlideTransition>,
        [](Object& root) -> UITransition& {
            root.Add<Animator>().Add("Show", {.seconds = 0.2f}).Add("Hide", {.seconds = 0.2f});
            return root.Add<AnimatorTransition>();
        },
        [](Object& root) -> UITransition& {
            auto& tween = root.Add<Gonflo::MBTweenScale>();
            tween.endScale = Vec3(1);
            tween.duration = 0.2f;
            // With the time scale at 0 this tween would otherwise stand still and the screen would
            // not finish opening.
            tween.ignoreTimeScale = true;
            auto& transition = root.Add<TweenUITransition>();
            transition.animation = root.Add<Gonflo::MBTweenAnimation>();
            transition.animation->tweens = {{tween}};
            return transition;
        },
    };
    Time::SetScale(0);
    for (const auto& kind : kinds) {
        // Names the failing kind by its index in the list, 0 to 4.
        SCOPED_TRACE(&kind - kinds.data());
        const auto build = [&](Object& root) -> UIScreenBase& {
            kind(root);
            return Late::Build(root);
        };
        frame.AddScreenInfo(frame.GetLayerByName("Popups"), {typeid(Late), build});
        // The second round opens the screen again after a full close, so anything the first round
        // left behind, such as a shrunken scale, would show.
        for (int round = 0; round < 2; ++round) {
            const Late& screen = *frame.Open<Late>();
            // The tweens die right after the opening begins, so the transition cannot count on
            // their completion to reach its end. The state must stay Opening through the scene
            // load and not jump ahead.
            Tweens::KillAll();
            LoadScene();
            EXPECT_EQ(screen.GetState(), ScreenState::Opening);
            RunSeconds(0.3f);
            ASSERT_TRUE(frame.IsOpen<Late>());
            // A transition cut short must not leave the screen part way: full scale and its
            // resting position are expected for every kind, whichever of the two it animates.
            EXPECT_EQ(screen.transform.LocalScale(), Vec3(1));
            EXPECT_EQ(screen.rect.AnchoredPosition(), Vec2(0));

            frame.Close<Late>();
            Tweens::KillAll();
            RunSeconds(0.3f);
            ASSERT_FALSE(frame.IsVisible<Late>());
            EXPECT_TRUE(frame.IsInteractable());
        }
        // Frees the type for the next kind, since adding one that its layer already has is refused
        // with an error. The screen must be closed by now, or the removal is refused as well.
        frame.RemoveScreenInfo<Late>();
    }
}

TEST_F(UiFrameTest, TheBlockerStaysRightUnderTheTopPopup) {
    // A screen that closes during its own opening must leave no blocker behind either.
    frame.Open<Shy>();
    EXPECT_THAT(Stack(), IsEmpty());

    frame.Open<Mid>();
    frame.Open<Low>();
    frame.Open<Top>();
    frame.Open<Toast>();
    EXPECT_THAT(frame.VisibleScreenNames(), ElementsAre("Toast", "Mid", "Low", "Top"));
    // Mid is closed from beneath the others, and the blocker must still sit directly under Top.
    // When Top closes it moves down below Low, the new top.
    frame.Close<Mid>();
    EXPECT_THAT(Stack(), ElementsAre("Low", "BackgroundBlocker", "Top"));
    frame.Close<Top>();
    EXPECT_THAT(Stack(), ElementsAre("BackgroundBlocker", "Low"));
    // Top is registered with destroyOnClose, so nothing is left to return.
    EXPECT_FALSE(frame.GetScreen<Top>());
}

TEST_F(UiFrameTest, TheBackKeyAndTheBackgroundAskOnlyTheTopPopup) {
    frame.Open<Toast>();
    frame.Open<Low>();
    frame.Open<Mid>();
    // Mid is on top and does not take the key. Low beneath it would, but is not asked.
    PressBack();
    EXPECT_THAT(frame.VisibleScreenNames(), ElementsAre("Toast", "Low", "Mid"));
    TouchBackground();
    // The first touch closed Mid; this one meets Low, which has no background option and stays.
    TouchBackground();
    EXPECT_THAT(frame.VisibleScreenNames(), ElementsAre("Toast", "Low"));

    PressBack();
    // With no popup left the key does nothing: Toast stays, although its own settings allow
    // closing by the key.
    PressBack();
    EXPECT_THAT(frame.VisibleScreenNames(), ElementsAre("Toast"));

    // The key reads a screen's entry in its layer's settings, which one added at run time does not join: it stays,
    // and keeps the key from the popup beneath it.
    frame.Open<Low>();
    frame.AddScreenInfo(&frame.AddLayer("Alerts", LayerType::Popup), ScreenInfo::Of<Late>({.closeWithEscape = true}));
    frame.Open<Late>();
    PressBack();
    EXPECT_THAT(frame.VisibleScreenNames(), ElementsAre("Toast", "Low", "Late"));
}

TEST_F(UiFrameTest, PropertiesAreKeptAndOnesOfTheWrongTypeBlockNothing) {
    // This overload takes the screen type at run time, so the compiler cannot catch the mismatch.
    // The frame has to notice it before it shows a screen or a blocker.
    frame.Open(typeid(Low), Riddle{});
    EXPECT_THAT(TakeErrors(),
                ElementsAre(ContainsRegex("Properties passed have wrong type! .*Riddle instead of .*Prize")));
    EXPECT_TRUE(frame.IsInteractable());
    EXPECT_THAT(Stack(), IsEmpty());

    frame.Open<Low>(BigPrize{{.coins = 5}});
    frame.Close<Low>();
    // Opened without properties, the screen keeps the 5 from the time before instead of falling
    // back to the default 0.
    EXPECT_EQ(frame.Open<Low>()->Properties().coins, 5);
}

// The first three calls leave a single message between them, and the three refused calls that
// follow leave one each. Low, opened properly in between, must still be open at the end.
TEST_F(UiFrameTest, MisuseIsLoggedAndChangesNothing) {
    EXPECT_FALSE(frame.Open<Late>());
    frame.Close<Late>();
    frame.Close<Mid>();
    frame.RemoveScreenInfo<Late>();
    frame.Open<Low>();
    frame.RemoveScreenInfo<Low>();
    frame.AddScreenInfo(frame.GetLayerByScreenType<Low>(), ScreenInfo::Of<Low>());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[UIFrame] Screen is not instantiated, can not close: "),
                                          "[UIFrame] Layer not found for the screen type of Late",
                                          "[UIFrame] Screen should be in closed state.",
                                          "[UIFrame] Screen Low already added to the layer!"));
    EXPECT_TRUE(frame.IsOpen<Low>() && frame.IsInteractable());
}

TEST_F(UiFrameTest, TheQueueShowsOneScreenAtATimeByPriority) {
    auto& queue = Resolve<Framework::ScreenQueueManager>();
    // A smaller number goes first: Low, added first with 5, is shown last.
    queue.AddToQueue(std::make_shared<ScreenTask<Low>>(5));
    queue.AddToQueue(std::make_shared<ScreenTask<Top>>(1, Prize{.coins = 1}));
    EXPECT_THAT(Stack(), IsEmpty());
    RunFrames(2);
    // Its priority of 0 beats the 1 of the screen already showing, yet it waits for that one to
    // close.
    queue.AddToQueue(std::make_shared<ScreenTask<Top>>(0, Prize{.coins = 2}));
    // A popup opened and closed outside the queue must not make the queue move on.
    frame.Open<Mid>();
    frame.Close<Mid>();

    // The second is opened from the first one's notice of closing, which must not destroy it or send it to the back.
    for (const int coins : {1, 2}) {
        RunFrames();
        ASSERT_THAT(Stack(), ElementsAre("BackgroundBlocker", "Top"));
        EXPECT_EQ(frame.GetScreen<Top>()->Properties().coins, coins);
        frame.Close<Top>();
    }
    EXPECT_THAT(Stack(), ElementsAre("BackgroundBlocker", "Low"));
    EXPECT_TRUE(frame.IsInteractable());
}

TEST_F(UiFrameTest, ALayerServesOnlyItsOwnScreens) {
    Framework::UILayer& popups = *frame.GetLayerByName("Popups");
    // Toast is registered in the panel layer, so the popup layer has no info for it and returns
    // null.
    EXPECT_FALSE(popups.OpenScreen<Toast>());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[UIFrame] Screen info not found: ")));

    // Opened through the layer, the screen is still known to the frame as open; both look at the
    // same one.
    const Top* top = popups.OpenScreen<Top>();
    EXPECT_EQ(popups.GetScreen<Top>(), top);
    EXPECT_TRUE(frame.IsOpen<Top>());
    popups.CloseScreen<Top>();
    EXPECT_FALSE(popups.GetScreen<Top>());
}

}  // namespace
