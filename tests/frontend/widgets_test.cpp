/*
 * Exercises small interface widgets one at a time in a bare world: hints, fades, star and progress
 * bars, the loading page, button presses and tab bars. The fixture registers empty numbered scenes
 * and keeps one persistent canvas, so a widget on it lives through scene loads. Tests build a
 * widget through its Build function, move time on by frames or seconds, then read its state.
 * Several of them pause the time scale or kill every tween midway, to check that a widget still
 * ends in its proper state.
 */
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/ui.h"
#include "framework/events/game_events.h"
#include "framework/utility/packed_prefs.h"
#include "frontend/screens/hud/hud_helpers.h"
#include "frontend/screens/hud/stars_panel.h"
#include "frontend/screens/hud/texts/perfect_messages.h"
#include "frontend/screens/hud/zone_progress_ui_controller.h"
#include "frontend/screens/menu_manager_settings.h"
#include "frontend/screens/ui_loading_page.h"
#include "frontend/widgets/buttons/button_animation.h"
#include "frontend/widgets/buttons/press_feedback.h"
#include "frontend/widgets/scenes/fade_manager.h"
#include "frontend/widgets/scenes/scene_helpers.h"
#include "frontend/widgets/scenes/scene_number_helper.h"
#include "frontend/widgets/star_fill_icon_parent.h"
#include "frontend/widgets/tabs/navigation_buttons_handler.h"
#include "frontend/widgets/ui_tuto_container.h"
#include "minigames/base/level_progress_bar.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "support/world_test.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAre;

namespace {

class Widgets : public Testing::WorldTest {
protected:
    // Scenes 0 to 6 are named after their own number, which is the text that the debug panel test
    // expects. The canvas comes from its member initializer, so it already exists when this body
    // makes it persistent.
    Widgets() {
        for (int index = 0; index <= 6; ++index)
            Use<Scenes>().Register(index, std::to_string(index), [](SceneBuilder&) {});
        canvas.MakePersistent();
    }

    // The inner lambda must spell out its reference return type: a plain lambda would deduce a
    // value and try to copy the widget that Build returns.
    template <class Build>
    auto& OnCanvas(Build build) {
        return Instantiate(
            "Widget", &canvas, [&](Object & root) -> auto& { return build(RectOf(root).object); });
    }

    // The extra frame gives components that react to a scene load time to do so before the test
    // reads them.
    void Load(int scene) {
        Use<Scenes>().Load(scene);
        RunFrames();
    }

    // Holds the finger for two frames so that the press is seen as such, then gives the release a
    // frame of its own.
    void Touch() {
        Input::PressFinger({10, 10});
        RunFrames(2);
        Input::LiftFinger();
        RunFrames();
    }

    Object& canvas = Kit::Canvas(Object::Create("Canvas"));
};

TEST_F(Widgets, TheHintOutlastsEarlyTouchesAndFadesAtALaterOne) {
    UITutoContainer& hint = OnCanvas(UITutoContainer::Build);
    hint.Show();
    RunSeconds(1.5f);
    // This touch comes 1.5 seconds after the hint appeared and must be ignored: three seconds
    // later the hint is still fully opaque.
    Touch();
    RunSeconds(3);
    EXPECT_EQ(hint.canvasGroup->alpha, 1);

    // By now the hint has been up for more than 4.5 seconds, so the touch counts. The fade is
    // still running after 0.5 seconds and has switched the object off by 1.1.
    Touch();
    RunSeconds(0.5f);
    EXPECT_TRUE(hint.object.ActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(hint.object.ActiveSelf());
}

TEST_F(Widgets, TheHintSurvivesTheFadeOfTheLastOneAndYieldsToOtherTutorials) {
    UITutoContainer& hint = OnCanvas(UITutoContainer::Build);
    hint.Show();
    hint.ForceHideTuto();
    RunSeconds(0.5f);
    // Shown again half a second into the hiding. If the earlier fade were left running, it would
    // switch the object off within the second that follows.
    hint.Show();
    RunSeconds(1);
    EXPECT_TRUE(hint.object.ActiveSelf());

    Framework::Events().levelCompletedEvent.Raise(1, true, 0);
    ABTestHandlerSO::Instance().NEW_TUTORIALS = true;
    // With the other tutorials switched on, Show must itself put away a hint that is still up from
    // before.
    hint.Show();
    EXPECT_FALSE(hint.object.ActiveSelf());
}

TEST_F(Widgets, AFlashReplacesAFadeAndClearsThroughAPauseAndAKillAll) {
    FadeManager& fader = Instantiate("Fader", nullptr, FadeManager::Build);
    std::vector<std::string> done;
    fader.DOFadeIn(Color::Black, 0.1f, 0, [&] { done.push_back("in"); });
    RunSeconds(0.2f);
    // The fade in took 0.1 seconds and is over, yet the fader still counts as fading, because the
    // screen stays covered until something clears it.
    EXPECT_TRUE(fader.IsFading());

    fader.DOFadeOut(Color::Black, 1, 0, [&] { done.push_back("out"); });
    RunSeconds(0.5f);
    EXPECT_NEAR(fader.FadeAlpha(), 0.5f, 0.02f);

    Time::SetScale(0);
    // Starts at half opacity and with time stopped. The flash takes the place of the fade out,
    // whose callback must therefore never run, and it has to finish although the scale is zero and
    // every tween is killed right after.
    fader.DOFlash(Color::White.WithAlpha(0.75f), 0.25f, [&] { done.push_back("flash"); });
    Tweens::KillAll();
    RunSeconds(1);
    EXPECT_FALSE(fader.IsFading());
    EXPECT_THAT(done, ElementsAre("in", "flash"));
}

TEST_F(Widgets, TheFadesDebugPanelShowsWhileNothingFadesAndItsSceneLoadsNothing) {
    FadeManager& fader = Instantiate("Fader", nullptr, FadeManager::Build);
    const Ref<Object> panel = *fader.object.Find("FadeDebug");
    RunFrames();
    EXPECT_FALSE(panel->ActiveSelf());

    Use<Scenes>().Load(2);
    // The panel appears only in debug mode and between fades. Two frames let it notice the switch
    // and fill in its text.
    fader.DebugMode = true;
    RunFrames(2);
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(panel->Find("Current")->Require<Label>().Text(), "Current Scene : 2");

    // The click starts a fade, which hides the panel at once. When the fade is over the panel
    // returns and the active scene is still 2.
    UiPointer::SendClick(*panel->Find("LoadLevel"));
    RunSeconds(0.5f);
    EXPECT_TRUE(fader.IsFading());
    EXPECT_FALSE(panel->ActiveSelf());
    RunSeconds(2);
    EXPECT_FALSE(fader.IsFading());
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Use<Scenes>().ActiveName(), "2");
}

TEST_F(Widgets, ASurvivalMarkShowsOnlyWhileARoundCanBePlayed) {
    const std::int64_t now = Clock::UnixSeconds();
    // Each row gives the switch, the stored unlock time and the expected visibility. Stored times
    // stay in the prefs from row to row, so the row without one has to come first.
    for (const auto& [switchedOn, unlockAt, shown] : {std::tuple{true, std::optional<std::int64_t>{}, true},
                                                      {true, now - 5, true},
                                                      {true, now + 600, false},
                                                      {false, std::optional<std::int64_t>{}, false}}) {
        ABTestHandlerSO::Instance().NEW_SURVIVAL = switchedOn;
        if (unlockAt) Framework::PackedPrefs::SetLong("NEXT_SURVIVAL_UNLOCK", *unlockAt);
        Object& mark = AddUi(canvas, "Mark");
        // Adding the component decides the visibility at once: no frame runs before the check
        // below.
        mark.Add<HideWhenSurvivalDisabled>();
        EXPECT_EQ(mark.ActiveSelf(), shown) << switchedOn << " " << unlockAt.value_or(-1);
        mark.Destroy();
    }
}

TEST_F(Widgets, AColourBallSwellsFadesAndGoes) {
    const Ref<ColorBall> ball = ColorBall::Build(canvas, Theme::Palette::Yellow);
    RunSeconds(0.3f);
    // The Ref turns empty when the ball destroys itself, which is how the end of its life is
    // checked further down.
    ASSERT_TRUE(ball);
    EXPECT_GT(ball->transform.LocalScale().x, 1.2f);
    EXPECT_LT(ball->image->color.a, 1);
    RunSeconds(0.4f);
    EXPECT_FALSE(ball);
}

TEST_F(Widgets, StarsOnAMiniGameBarFallOffAsTheGamePassesThem) {
    LevelProgressBar& bar = OnCanvas(LevelProgressBar::Build);
    bar.Show();
    const auto shown = [&] {
        std::vector<bool> stars;
        // Inactive objects are included, so a star that has fallen off is still listed and the
        // result keeps its three entries.
        for (const StarFillIconParent* star : bar.object.GetAllInChildren<StarFillIconParent>(Search::IncludeInactive))
            stars.push_back(star->IsEnabled());
        return stars;
    };
    bar.SetProgression(0.3f);
    RunSeconds(1);
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
    // The limits of the first two stars lie between 0.3 and 0.75, and that of the last one lies
    // above 0.75.
    bar.SetProgression(0.75f);
    RunSeconds(1);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    // Lost for good.
    bar.SetProgression(0.2f);
    RunSeconds(1);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
}

TEST_F(Widgets, TheSceneHistoryKnowsWhetherAMapIsNear) {
    auto& history = Object::Create("History").Add<SceneNumberHelper>();
    const struct {
        int scene;
        bool isMap;
        bool maybe;
    } steps[] = {{4, true, false}, {3, false, true}, {3, false, false}, {6, false, true}, {3, false, true}};
    // The rows form one history and cannot be reordered: 3 straight after the map 4 may be near a
    // map, while the same scene loaded once more is not.
    for (const auto& step : steps) {
        Load(step.scene);
        EXPECT_EQ(history.IsSagaMap(), step.isMap) << step.scene;
        EXPECT_EQ(history.IsSagaMapMaybe(), step.maybe) << step.scene;
    }
    // A mini-game brought in again counts as a load like any other.
    GlobalVariables::Instance().gameMode = EGameMode::MINIGAME_MODE;
    for (const int scene : {6, 3, 3}) Load(scene);
    EXPECT_FALSE(history.IsSagaMapMaybe());
    EXPECT_EQ(history.lastGameMode, EGameMode::MINIGAME_MODE);
}

TEST_F(Widgets, TheLoadingBarRacesAtTheFirstSceneAndGoesAtTheSecond) {
    MenuManagerSettings::Instance().loadingPageBackgroundColor = Theme::Palette::Green;
    // Held by a Ref because the page outlives the first scene load and destroys itself at the
    // second.
    const Ref<UILoadingPage> page = Instantiate("Loading", nullptr, UILoadingPage::Build);
    int done = 0;
    Framework::Events().onLoadingPageFillAmountImageDone.Listen(canvas, *this, [&] { ++done; });
    RunSeconds(1);
    EXPECT_EQ(page->object.Find("Background")->Require<Box>().color, Theme::Palette::Green);
    EXPECT_NEAR(page->FillAmount(), 0.145f, 0.01f);
    // The bar had crept to about 0.145 in its first second. The load makes it run to the end
    // within half a second, and the event must be raised exactly once.
    Load(2);
    RunSeconds(0.5f);
    EXPECT_EQ(done, 1);
    Load(3);
    RunFrames();
    EXPECT_FALSE(page);
}

TEST_F(Widgets, StarsAreEarnedOrLostByHalves) {
    StarsPanel& panel = OnCanvas(StarsPanel::Build);
    const auto fills = [&] {
        std::vector<float> amounts;
        for (StarElement* star : panel.starElements) amounts.push_back(star->FillAmount());
        return amounts;
    };
    std::vector<std::string> raised;
    Framework::Events().starsFullEvent.Listen(canvas, *this, [&] { raised.push_back("full"); });
    Framework::Events().starsEmptyEvent.Listen(canvas, *this, [&] { raised.push_back("empty"); });

    panel.DO_ADD_STARS_EVENT(1.2f);
    panel.Remove1Half();
    EXPECT_THAT(fills(), ElementsAre(1, 0.5f, 0));
    // Asks for more than the three stars can hold, since 1.5 are already filled, and so raises the
    // full event.
    panel.AddStars(3);

    MenuManagerSettings::Instance().starPanelSettings.fullAtStart = true;
    // Init reads fullAtStart and fills the panel silently: the list at the end holds a single
    // "full", the one from AddStars. From three stars, taking 1.5 leaves 1, 0.5 and 0.
    panel.Init();
    panel.RemoveStars(1.5f);
    EXPECT_THAT(fills(), ElementsAre(1, 0.5f, 0));
    // Takes more than the 1.5 stars left, which must stop at zero and raise the empty event once.
    panel.RemoveStars(3);
    EXPECT_THAT(raised, ElementsAre("full", "empty"));
}

TEST_F(Widgets, TheRoomBarMarksTheRoomInPlayAndIsEmptyForASingleRoom) {
    using enum ZoneBulletType;
    ZoneProgressUIController& bar = OnCanvas(ZoneProgressUIController::Build);
    bar.Setup(6, 2);
    std::vector<ZoneBulletType> types;
    // Reads one bullet more than there are rooms, to see that the spare one is switched to NONE.
    for (int index = 0; index < 7; ++index) types.push_back(bar.bullets[index]->Type());
    EXPECT_THAT(types, ElementsAre(COMPLETED, COMPLETED, CURRENT, NOT_REACHED, NOT_REACHED, NOT_REACHED, NONE));
    // The bar spans the gaps between bullets: room index 2 of 6 rooms is 2 / 5 = 0.4. A single
    // room has no gap, so below it must give 0 and not divide by zero.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.4f);
    bar.Setup(1, 0);
    EXPECT_EQ(bar.FillAmount(), 0);
}

TEST_F(Widgets, PraiseGoesRound) {
    EXPECT_EQ(PerfectMessages::GetPerfectMessage(), "Great!");
    // The place in the list is kept between calls: after the first word come ten more, and the
    // twelfth call is back at the start.
    for (int word = 1; word < 11; ++word) EXPECT_THAT(PerfectMessages::GetPerfectMessage(), testing::EndsWith("!"));
    EXPECT_EQ(PerfectMessages::GetPerfectMessage(), "Great!");
}

TEST_F(Widgets, PressFeedbackRecoversFromKilledTweens) {
    Button& squashed = AddUi<Button>(canvas, "Squashed");
    squashed.object.Add<ButtonAnimation>();
    squashed.Click();
    RunSeconds(0.1f);
    EXPECT_FALSE(squashed.Interactable());
    // Killing the tweens in mid-squash must give back both the scale and the ability to be
    // clicked, or the button would stay dead.
    Tweens::KillAll();
    EXPECT_TRUE(squashed.Interactable());
    EXPECT_EQ(squashed.transform.LocalScale().x, 1);

    // The kit's own press: the body gives while the finger is down, even after every tween was killed.
    Theme::SquashButton& held = *Kit::BareButton(canvas, "Held", Vec2(200));
    RunFrames();
    // The second round runs after a KillAll, so it shows that a press does not depend on tweens
    // left over from the one before.
    for (int press = 0; press < 2; ++press) {
        UiPointer::SendDown(held.object);
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(held.body->transform.LocalScale().x, Theme::ButtonTween::SCALE) << press;
        UiPointer::SendUp(held.object);
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(held.body->transform.LocalScale().x, 1) << press;
        Tweens::KillAll();
    }
    // A button that cannot be used must not give under the finger either.
    held.SetInteractable(false);
    UiPointer::SendDown(held.object);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(held.body->transform.LocalScale().x, 1);
}

TEST_F(Widgets, ABouncingButtonGivesAlsoWhileTheGameIsPaused) {
    Button& button = AddUi<Button>(canvas, "Bouncing");
    button.object.Add<Clicking>();
    RunFrames();
    // With the scale at zero, a tween on game time would never move, so the bounce has to run on
    // unscaled time.
    Time::SetScale(0);
    UiPointer::SendDown(button.object);
    RunSeconds(0.3f);
    EXPECT_NEAR(button.transform.LocalScale().x, 0.9f, 1e-3f);
    UiPointer::SendUp(button.object);
    RunSeconds(0.4f);
    EXPECT_NEAR(button.transform.LocalScale().x, 1, 1e-3f);
    Time::SetScale(1);
}

TEST_F(Widgets, ALastingElementGetsItsScaleBackWithEachScene) {
    Object& element = AddUi(canvas, "Element");
    element.transform.SetLocalScale(2);
    // Added after the scale was set to 2, the value that it must bring back.
    element.Add<ResetMenuManagerElementSceneLoaded>();
    Tweens::Scale(element.transform, 5, 1);
    RunSeconds(0.2f);
    // The load comes while the element is still growing towards 5. The tween has to be stopped as
    // well as the scale reset, or the next frame would move it again.
    Load(3);
    RunFrames();
    EXPECT_EQ(element.transform.LocalScale().x, 2);
}

TEST_F(Widgets, TabsAndPagesFollowEachOtherInBothBars) {
    auto& pages = AddUi<PagedView>(canvas, "Pages");
    const std::vector<TabInfo> tabs{
        {"Shop", "Shop", "icons/chest"}, {"Map", "Home", "glyphs/home"}, {"Ranks", "Ranks", "icons/star"}};
    for (const TabInfo& tab : tabs) pages.AddPage(tab.name);
    // Pages count from one while buttons count from zero: page 2 belongs to buttons[1], which is
    // disabled because it is the current tab.
    pages.defaultPage = 2;
    NavigationBar& first =
        OnCanvas([&](Object & root) -> auto& { return NavigationButtonsHandler::Build(root, pages, tabs); });
    NavigationBar& second =
        OnCanvas([&](Object & root) -> auto& { return NewNavigationButtonsHandler::Build(root, pages, tabs); });
    RunSeconds(1);
    EXPECT_FALSE(first.buttons[1]->button->Interactable());

    // Clicked in the second bar, yet the first must follow: both listen to the shared pages. The
    // docks show the two states, raised to 75 for the chosen tab in one bar and lowered to -10 for
    // the tab left behind in the other.
    second.buttons[2]->button->Click();
    RunSeconds(1);
    EXPECT_EQ(pages.CurrentPage(), 3);
    EXPECT_TRUE(first.buttons[1]->button->Interactable());
    EXPECT_FLOAT_EQ(first.buttons[2]->movingDock->transform.LocalPosition().y, 75);
    EXPECT_FLOAT_EQ(second.buttons[1]->movingDock->transform.LocalPosition().y, -10);
}

}  // namespace
