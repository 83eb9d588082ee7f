/*
 * Exercises small, mostly unrelated components, each on a fresh host object, by letting simulated
 * time pass or by moving the clock, a finger or an event. Effects that leave the program, such as
 * haptics and opened links, are caught through subscriptions or a replaced opener and kept as
 * notes. Many checks concern overlapping requests: a fade asked for again, a button shown while it
 * hides, an answer that comes after its scene has gone. Log entries a test provokes are taken and
 * compared on the spot.
 */
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/render/flat/trail_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui.h"
#include "framework/components/follow_scale_of.h"
#include "framework/components/hyper_link_opener.h"
#include "framework/components/refresh_vertical_layout_group.h"
#include "framework/components/rotate.h"
#include "framework/components/small_components.h"
#include "framework/components/timer_countdown.h"
#include "framework/components/ui_button_abstract.h"
#include "framework/components/universal_background.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/quality/frame_rate_limiter.h"
#include "framework/quality/low_end_optimizer.h"
#include "framework/settings_grid/button_gdpr.h"
#include "framework/settings_grid/button_vibrate.h"
#include "framework/settings_grid/gdpr_handler.h"
#include "framework_test.h"

using namespace Engine;
using namespace Gonflo;
using namespace testing;

namespace {

class ComponentsTest : public Testing::FrameworkTest {
protected:
    Object& host = Object::Create("Host");
};

TEST_F(ComponentsTest, FrequentHapticsShareOneThrottleAndAllObeyTheSwitch) {
    Haptics::Played().Subscribe(*this, [this](std::string_view name) { notes.emplace_back(name); });
    // Lets the throttle run out first, so that the first impact is not held back by anything
    // earlier.
    RunSeconds(0.2f);
    HapticHelper::HeavyImpact();
    // Success comes in the same moment as the impact and still plays, so it does not wait for the
    // impact's throttle.
    HapticHelper::Success();
    RunSeconds(0.1f);
    // Dropped, as 0.1 s after the heavy impact is too soon. It must not restart the throttle
    // either, or the medium impact 0.07 s later would be dropped too.
    HapticHelper::LightImpact();
    EXPECT_TRUE(HapticHelper::CanHapticLONG());
    RunSeconds(0.07f);
    HapticHelper::MediumImpact();
    HapticHelper::StartContinuoisHaptic(1, 1, 10);
    EXPECT_THAT(TakeNotes(), ElementsAre("HeavyImpact", "Success", "MediumImpact", "Constant"));

    HapticHelper::SetVibrationEnabled(false);
    HapticHelper::StopContinuousHaptic();
    EXPECT_FALSE(Haptics::IsConstantPlaying());
    RunSeconds(1);
    HapticHelper::Selection();
    HapticHelper::PlayUnthrottled(HapticPreset::SoftImpact);
    HapticHelper::StartContinuoisHaptic(1, 1, 10);
    // No call passes the switch, neither the unthrottled preset nor the continuous one, even after
    // a full second of quiet.
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(ComponentsTest, VibrationStartsOffAndThePlayersChoiceLasts) {
    auto& button = host.Add<ButtonVibrate>();
    button.vibrateLeft = host.AddChild("Mark");
    RunFrames();
    EXPECT_FALSE(HapticHelper::VibrationEnabled() || button.vibrateLeft->ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("vibrateFirstTimeInThisGame"), 1);
    button.OnClicked();
    EXPECT_TRUE(HapticHelper::VibrationEnabled() && button.vibrateLeft->ActiveSelf());

    // Switching through the helper does not replace the player's saved choice: the next button
    // that is created brings back what the last click set.
    HapticHelper::SetVibrationEnabled(false);
    Object::Create("Another").Add<ButtonVibrate>();
    EXPECT_TRUE(HapticHelper::VibrationEnabled());
}

TEST_F(ComponentsTest, ThePrivacyButtonFollowsTheLastAnswer) {
    std::vector<GDPRHandler::Answer> asked;
    const Object& button = host.AddChild("Privacy").Add<ButtonGDPR>([] {}).object;
    // The handler hands out a callback for the answer. Keeping each one lets the test reply when
    // it likes; `at` throws if the question was never asked.
    host.Add<GDPRHandler>([&](GDPRHandler::Answer answer) { asked.push_back(answer); });
    RunFrames();
    asked.at(0)(false);
    EXPECT_FALSE(button.ActiveSelf());
    // The game manager's start makes the handler ask again, and the newer answer decides whether
    // the button shows.
    Framework::Events().onGameManagerStarted.Raise();
    asked.at(1)(true);
    EXPECT_TRUE(button.ActiveSelf());

    LoadScene();
    // The callback outlives the scene that held button and handler. A late answer must find them
    // gone and do nothing.
    asked.at(1)(false);
}

TEST_F(ComponentsTest, ABackgroundFinishesAFadeThatIsAskedForInEveryFrame) {
    auto& background = host.Add<UniversalBackground>();
    const CanvasGroup& group = *background.canvasGroup;
    EXPECT_FALSE(group.blocksRaycasts);
    background.Show(Note("shown"));
    for (int frame = 0; frame < 17; ++frame) {
        // A repeated request must join the running fade. If each one started it over, alpha would
        // never reach 1, and "shown" would be lost.
        background.Show();
        RunFrames();
    }
    EXPECT_EQ(group.alpha, 1);

    background.Hide(Note("overtaken"));
    // Showing again cancels the hide before it is done, so "overtaken" must never be reported; the
    // later hide brings its own callback.
    background.Show();
    background.Hide(Note("hidden"));
    RunFrames(5);
    // The background keeps catching touches while it fades out and lets them through once it is
    // hidden.
    EXPECT_TRUE(group.blocksRaycasts);
    RunSeconds(0.25f);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_THAT(notes, ElementsAre("shown", "hidden"));
}

TEST_F(ComponentsTest, AFadingButtonThatIsShownAgainStays) {
    struct Fading : UIButtonAbstract {};
    auto& button = host.Add<Fading>();
    button.Hide();
    RunSeconds(0.2f);
    button.Show();
    RunSeconds(0.2f);
    // 0.4 s have passed since the first hide, longer than the 0.35 s that suffice below. A hide
    // left running would have switched the host off by now.
    EXPECT_TRUE(host.ActiveSelf());
    button.Hide();
    RunSeconds(0.35f);
    EXPECT_FALSE(host.ActiveSelf());
}

TEST_F(ComponentsTest, ACountdownHoldsAtZero) {
    const Label& label = host.Add<Label>();
    host.Add<TimerCountdown>();
    RunSeconds(0.5f);
    // Part seconds are cut off: 299.5 s left of five minutes read as 4:59.
    EXPECT_EQ(label.Text(), "4:59");
    // Skips past the end, 305 s against fewer than 300 left, so the text would go negative if it
    // were not held at zero.
    Clock::Skip(TimeSpan::FromSeconds(305));
    RunFrames();
    EXPECT_EQ(label.Text(), "0:00");
}

TEST_F(ComponentsTest, ATrailKeepsItsShareOfTheFollowedSize) {
    auto& follower = Object::Create("Follower").Add<FollowScaleOf>();
    follower.followed = host;
    follower.followingTrail = host.Add<TrailRenderer>();
    follower.followingTrail->style.startWidth = 0.5f;
    // These frames let the follower learn that width 0.5 belongs to scale 1. Only then does a
    // scale of 3 mean 0.5 * 3 = 1.5.
    RunFrames();
    host.transform.SetLocalScale(3);
    RunFrames();
    EXPECT_FLOAT_EQ(follower.followingTrail->style.startWidth, 1.5f);
}

TEST_F(ComponentsTest, OneOptimiserLastsForTheRunAndFollowsTheQuality) {
    Event<int> changed;
    // Returns a reference that turns empty when its object is destroyed, so the checks below can
    // tell which optimisers removed themselves.
    const auto add = [&](bool enabled) -> Engine::Ref<LowEndOptimizer> {
        return Object::Create("Optimiser")
            .Add<LowEndOptimizer>(LowEndOptimizer::AutoQuality{enabled, changed, Note("init"), [] { return 1; }});
    };
    const auto switchedOff = add(false), first = add(true), second = add(true);
    // The survivor has to outlast a scene change, while the switched-off one and the second one
    // are gone.
    LoadScene();
    EXPECT_FALSE(switchedOff || second);
    EXPECT_EQ(LowEndOptimizer::Instance(), first.Get());
    EXPECT_THAT(notes, ElementsAre("init"));
    EXPECT_EQ(first->CurrPerf(), PerfLevel::NORMAL);
    // The quality given at the start was 1, which reads as NORMAL; the event then lowers it to 0,
    // which reads as LOW.
    changed.Raise(0);
    EXPECT_EQ(first->CurrPerf(), PerfLevel::LOW);
}

TEST_F(ComponentsTest, TheLimiterSleepsWhatIsLeftOfTheFrame) {
    auto& limiter = host.Add<FrameRateLimiter>();
    // A cap of 30 allows 33.3 ms a frame: after 10 ms there are 23 whole ones left, after 40 ms
    // none, and the result stays at 0. A cap of 2 would leave 500 ms but is held to 250, and a cap
    // of 60 does not sleep at all.
    for (const auto& [cap, frameSeconds, sleep] :
         {std::tuple{30, 0.01f, 23}, {30, 0.04f, 0}, {2, 0.f, 250}, {60, 0.f, 0}}) {
        limiter.maxFrames = cap;
        EXPECT_EQ(limiter.SleepMilliseconds(frameSeconds), sleep) << cap;
    }
}

TEST_F(ComponentsTest, OneRotatorSpinsAndTheOtherSwingsFromWhereItStarted) {
    const auto& spinner = Object::Create("Spinner").Add<Rotate>(Vec3(0, 0, 45), 2);
    host.transform.SetLocalEuler({0, 10, 0});
    // At Pi / 2 a second the sine peaks after 1 s, 30 degrees past the start at 10. It is lowest
    // after 3 s, where the angle is back at 10 and not on the other side.
    host.Add<RotateSinus>().speed = Pi / 2;
    RunSeconds(1);
    // 45 degrees times the factor 2 make 90 in one second.
    EXPECT_NEAR(spinner.transform.LocalEuler().z, 90, 0.1f);
    EXPECT_NEAR(host.transform.LocalEuler().y, 40, 0.1f);
    RunSeconds(2);
    EXPECT_NEAR(host.transform.LocalEuler().y, 10, 0.1f);
}

TEST_F(ComponentsTest, OnlyAWebAddressIsOpenedAsALink) {
    Platform::UrlOpened().Subscribe(*this, [this](const std::string& url) { notes.push_back(url); });
    Platform::OpenUrl("https://gonflo.example/privacy");
    // Covers other schemes, an address without a host, a space, a line break followed by an
    // option, a missing colon and an empty text. Each has to log its own warning and reach no
    // subscriber.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@gonflo.example", "https://",
          "https://gonflo.example/a b", "https://gonflo.example/\n--new-window", "HTTP//x", "steam://run/1", ""}) {
        Platform::OpenUrl(refused);
        EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("Not a link that can be opened"))) << refused;
    }
    EXPECT_THAT(notes, ElementsAre("https://gonflo.example/privacy"));
}

TEST_F(ComponentsTest, ALinkButtonOpensItsLinkAndSaysWhenNothingCould) {
    bool opens = true;
    // The replaced opener reports through its result whether the link opened, which lets the test
    // play a system that fails.
    Platform::SetOpener([&](const std::string& url) {
        notes.push_back(url);
        return opens;
    });
    auto& button = host.Add<OpenURL>();
    std::vector<std::string> notOpened;
    button.notOpened.Subscribe(*this, [&](const std::string& url) { notOpened.push_back(url); });
    // A page shipped with the program has a file address as well and reaches the opener, whereas
    // the file address further down is refused.
    button.url = *Platform::ResourceLink("legal/privacy.html");
    button.OnClickedOpenURL();
    opens = false;
    button.OnClickedOpenURL();
    EXPECT_THAT(notes, ElementsAre(button.url, button.url));
    EXPECT_THAT(notOpened, ElementsAre(button.url));

    // A link that is refused before it reaches the system is no more opened.
    button.url = "file:///etc/passwd";
    button.OnClickedOpenURL();
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("Not a link that can be opened")));
    EXPECT_THAT(notOpened, ElementsAre(StartsWith("file:///"), "file:///etc/passwd"));
    // The refused link was reported as not opened without the opener being called, so the count
    // stays at the two earlier clicks.
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(ComponentsTest, ATouchOpensALinkOnlyWhereItIsAndHidesTheHintAnywhere) {
    Platform::UrlOpened().Subscribe(*this, [this](const std::string& url) { notes.push_back(url); });
    Label& label = AddUi<Label>(host.Add<Canvas>().object, "Terms");
    label.SetText("<link=\"https://example.com/\">terms</link>");
    label.raycastTarget = true;
    label.object.Add<HyperLinkOpener>();
    const Object& hint = Object::Create("Hint").Add<DisableOnFirstTouch>().object;
    // Press and lift each need frames of their own to be noticed, and the frames before them let
    // freshly added parts settle.
    const auto tap = [this](Vec2 at) {
        RunFrames();
        Input::PressFinger(at);
        RunFrames();
        Input::LiftFinger();
        RunFrames();
    };
    // This corner is off the label: the hint goes at a touch anywhere, but no link opens.
    tap({5, 5});
    EXPECT_FALSE(hint.ActiveSelf());
    EXPECT_THAT(notes, IsEmpty());
    tap(Screen::Size() / 2.f);
    EXPECT_THAT(notes, ElementsAre("https://example.com/"));
}

TEST_F(ComponentsTest, ARefresherNeverLeavesItsLayoutOff) {
    auto& column = AddUi<ColumnLayout>(host.Add<Canvas>().object, "Column");
    auto& refresher = column.object.Add<RefreshVerticalLayoutGroup>();
    refresher.v = column;
    // Waits for the moment when the refresher has its layout switched off, at most three rounds.
    // Without that moment the rest would prove nothing, hence the assertion that ends the test.
    for (int frame = 0; frame < 3 && column.Enabled(); ++frame) RunFrames();
    ASSERT_FALSE(column.Enabled());
    // Stopping the refresher half-way must not strand the layout in its disabled state.
    refresher.SetEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(column.Enabled());
}

}  // namespace
