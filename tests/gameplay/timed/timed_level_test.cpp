/*
 * Drives the countdown of a timed level in a running game and checks the stars, the warning, the
 * out-of-time offer and the lessons that depend on it. A test passes its settings as JSON while
 * booting, moves the clock to a chosen value by calling the timer directly, then runs simulated
 * time so that the screens can follow before they are read. The timer, the coins and the settings
 * are reached through singletons, so some tests edit the settings in place between two steps. The
 * clock stands still until StartPlay, which is why values read before it can be compared exactly.
 */
#include "economy/currency/currency_manager.h"
#include "economy/upgrades/incremental_config.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "gameplay/pieces/piece_test.h"
#include "gameplay/timed/time_level_counter.h"
#include "gameplay/timed/time_level_ui_switcher.h"
#include "gameplay/timed/timer_panel.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Gonflo;

namespace {

constexpr const char* OfferTitle = "Out of time!";

class TimedLevelTest : public Testing::PieceTest {
protected:
    // Looked up at every use, so no reference to a timer is carried across ReloadScene.
    static TimeLevelCounter& Timer() { return *TimeLevelCounter::Instance(); }
    static void Earn(int coins) { CurrencyManager::Instance()->AddCoins(coins, TransactionInfo::Null); }

    // Takes exactly what is left, so it works from any time, and then waits half a second for the
    // offer to come up before the caller taps its buttons.
    void RunOut() {
        Timer().ConsumeTime(Timer().TimeLeft());
        RunSeconds(0.5f);
    }
};

// The level starts with 50 s, and five upgrades of 2 s make the 60 s shown as 1:00. The upgrades
// must be raised before StartPlay, while the clock still waits, or the text would already have
// moved on.
TEST_F(TimedLevelTest, StarsFallWithTheTimeAndReturnBetweenRooms) {
    EnterLevel(2, R"({"TimeCounterConfig": {"isEnabled": true}})");
    for (int i = 0; i < 5; ++i) GameManager::MovesIncrementalConfig().onLevelUp.Raise();
    RunSeconds(1);
    EXPECT_TRUE(Shows("1:00")) << "each upgrade adds 2 s, and the clock waits for play";
    EXPECT_TRUE(Shows("MOVES"));

    StartPlay();
    for (const auto& [left, star] : {std::pair{30.1f, 2}, {29.9f, 1}, {15.1f, 1}, {14.9f, 0}}) {
        // ConsumeTime takes an amount and not a target, hence the subtraction. The targets must
        // fall from row to row to keep the amount positive: 30.1 to 29.9 consumes 0.2 s and
        // crosses the first limit, 15.1 to 14.9 the second.
        Timer().ConsumeTime(Timer().TimeLeft() - left);
        EXPECT_EQ(Timer().StarIndex(), star) << left;
    }
    // The room is cleared with 14.9 s or less on the clock and no star left, so both the time
    // above 15 and the regained star come from the clearing.
    ClearRoom();
    EXPECT_GT(Timer().TimeLeft(), 15);
    EXPECT_EQ(Timer().StarIndex(), 1);

    ReloadScene();
    RunSeconds(1);
    // Back to 50 and not 60: the five upgrades do not outlast the reload. The second that has just
    // run costs nothing, as play has not started.
    EXPECT_EQ(Timer().TimeLeft(), 50);
    EXPECT_EQ(Timer().StarIndex(), 2);
}

TEST_F(TimedLevelTest, TheWarningPlaysOnceUntilTheNextSetUpOrReward) {
    EnterLevel(2, R"({"TimeCounterConfig": {"isEnabled": true, "additionalTime": 5}})");
    StartPlay();
    const auto warns = [] { return Timer().Panel().Get<TimerPanel>()->IsWarningPlaying(); };
    // Below a fifth of the 50 s, from above it.
    const auto dropBelowAFifth = [this] {
        // Lifts the clock above the 10 s limit first, so that each call is a real crossing: from 8
        // s it goes to 28 and back to 8. The single frame gives the warning its chance to start.
        Timer().AddTime(20, false);
        Timer().ConsumeTime(Timer().TimeLeft() - 8);
        RunFrames(1);
    };
    dropBelowAFifth();
    EXPECT_TRUE(warns());
    // Long enough for the warning to end, yet short enough that the 8 s do not run out and bring
    // up the offer.
    RunSeconds(3.5f);
    EXPECT_FALSE(warns()) << "it plays once";
    dropBelowAFifth();
    EXPECT_FALSE(warns()) << "and not again on a second drop";

    Timer().ResetTimerAnimations();
    Timer().SetGameStarted(true);
    dropBelowAFifth();
    EXPECT_FALSE(warns()) << "the restart button rewinds it, but it has played";

    // No drop is made here; the reward alone has to bring the warning back by the next frame.
    Timer().RewardAdditionalTime();
    RunFrames(1);
    EXPECT_TRUE(warns()) << "a reward lets it play again";

    ReloadScene();
    RunSeconds(1);
    StartPlay();
    // The reload must also end the warning that was still playing, before the next drop can prove
    // that a new one starts.
    EXPECT_FALSE(warns());
    dropBelowAFifth();
    EXPECT_TRUE(warns()) << "and so does a new level";
}

TEST_F(TimedLevelTest, APoppedBalloonCostsTimeOnlyInATimedLevel) {
    // The hit cost is set but isEnabled is left out. At 60 s a hit would empty a 50 s clock at
    // once, so a cost that was wrongly charged could not go unnoticed.
    Play(R"({"lock": 40})", R"({"TimeCounterConfig": {"hitConsumeTimes": true, "timeConsumeFromHit": 60}})");
    Float({0, 0}, 1, 1).Explode(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(Timer().IsOutOfTime());
    EXPECT_FALSE(Shows("0:50"));
}

TEST_F(TimedLevelTest, APopCanOpenTheOfferAndALossThenReplacesIt) {
    EnterLevel(2, R"({"TimeCounterConfig": {"isEnabled": true, "hitConsumeTimes": true}})");
    StartPlay();
    // Half a second of play would only bring 3 s down to about 2.5, so reaching zero below must be
    // the work of the pop. The cost is larger than what is left, and the clock stops at 0 without
    // going negative.
    Timer().ConsumeTime(Timer().TimeLeft() - 3);
    Float({0, 0}, 1, 1).Explode(false);
    RunSeconds(0.5f);
    EXPECT_EQ(Timer().TimeLeft(), 0);
    EXPECT_TRUE(Shows(OfferTitle));

    Game().OnGameOver();
    RunUntil([this] { return CanTap("Retry"); }, 2.5f);
    EXPECT_FALSE(Shows(OfferTitle));
}

TEST_F(TimedLevelTest, TheClockStopsWhenTheLastLockBreaks) {
    EnterLevel(2, R"({"TimeCounterConfig": {"isEnabled": true, "hitConsumeTimes": true}})");
    StartPlay();
    while (Game().CurrentLevelIndex() < int(Game().Rooms().size()) - 1) ClearRoom();
    // The 8 s are fewer than the 20 s allowed for the win below, so a clock that kept running
    // could empty and show the offer, even without a hit.
    Timer().ConsumeTime(Timer().TimeLeft() - 8);
    for (float x : {-3.f, -1.f, 1.f, 3.f}) Float({x, -4}, 1, 1);
    ClearRoom();
    const float left = Timer().TimeLeft();
    // Once the last lock is broken, this call must not set the clock going again.
    Timer().SetGameStarted(true);  // as a closed lesson does

    RunUntil([] { return Game().isSuccess; }, 20);
    EXPECT_EQ(Timer().TimeLeft(), left) << "the balloons that rise into the end room are no longer played";
    EXPECT_FALSE(Shows(OfferTitle));
}

TEST_F(TimedLevelTest, CoinsArePaidOnceAndAMissingVideoDoesNotLockThemOut) {
    EnterLevel(2, R"({"Publisher": {"videos": "none"}, "TimeCounterConfig": {"isEnabled": true,
        "additionalTime": 30.9, "useCoinsForTime": true, "useVideoIfCannotAfford": true}})");
    StartPlay();
    RunOut();
    // The label drops the fraction, while the purchase below still adds the full 30.9 s.
    EXPECT_TRUE(Shows("+30"));
    EXPECT_FALSE(CanTap("BuyTime"));
    Tap("AddTime");
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("No video"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Timer().IsOutOfTime());

    // Tops the balance up to exactly 2000 while the offer is open, so the offer has to notice the
    // change by itself: buying becomes possible and the video button goes.
    Earn(2000 - Coins());
    RunSeconds(0.1f);
    EXPECT_FALSE(CanTap("AddTime"));
    Tap("BuyTime");
    EXPECT_FALSE(CanTap("BuyTime")) << "while the offer fades";
    // One purchase costs 900. A second tap during the fade would have left 200 instead of 1100.
    EXPECT_EQ(Coins(), 1100);
    EXPECT_NEAR(Timer().TimeLeft(), 30.9f, 0.2f);
    EXPECT_EQ(Timer().StarIndex(), 2);

    // With the video turned off, the next purchase takes 1100 down to 200, which is less than 900,
    // so neither button can be tapped.
    ABTestHandlerSO::Instance().timeCounterConfig.useVideoIfCannotAfford = false;
    RunOut();
    Tap("BuyTime");
    RunOut();
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(CanTap("BuyTime"));
    EXPECT_FALSE(CanTap("AddTime"));
}

TEST_F(TimedLevelTest, APriceBelowNothingBuysTimeForFree) {
    // The price is the lowest 32-bit integer. Subtracting it from 100 would give 2147483748, past
    // the largest int, so the balance must stay at 100 while the time is still granted.
    EnterLevel(2, R"({"TimeCounterConfig": {"isEnabled": true, "useCoinsForTime": true,
        "coinsPrice": -2147483648}})");
    Earn(100 - Coins());
    StartPlay();
    RunOut();
    Tap("BuyTime");
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Timer().IsOutOfTime());
}

TEST_F(TimedLevelTest, ALessonStopsTheClockButNeverStartsIt) {
    EnterLevel(1, R"({"TimeCounterConfig": {"isEnabled": true}, "TutorialSettings2": {"UseAnimatedTutorials": true}})");
    RunUntil([this] { return CanTap("Continue"); });
    Tap("Continue");
    RunSeconds(1);
    // Closing the opening lesson and waiting a second leaves the full 50 s: only play starts the
    // clock.
    EXPECT_EQ(Timer().TimeLeft(), 50);

    StartPlay();
    Tap("Help");
    // Read after the lesson has opened, so that the second spent reading it can be compared
    // exactly. Once it is closed, the next second counts again.
    const float left = Timer().TimeLeft();
    RunSeconds(1);
    EXPECT_EQ(Timer().TimeLeft(), left);
    Tap("Continue");
    RunSeconds(1);
    EXPECT_NEAR(Timer().TimeLeft(), left - 1, 0.2f);
}

TEST_F(TimedLevelTest, TheLessonOnMovesSpeaksOfTheClockOnlyWhenItReplacesTheMoves) {
    EnterLevel(2, R"({"TimeCounterConfig": {"isEnabled": true}, "TutorialSettings2": {"UseAnimatedTutorials": true}})");
    for (const bool movesOff : {false, true}) {
        // Edited in place and followed by a reload, so that one boot serves both passes. The
        // counter is fetched after the reload for the same reason.
        ABTestHandlerSO::Instance().timeCounterConfig.turnOffMoves = movesOff;
        ReloadScene();
        StartPlay();
        const char* lesson = movesOff ? "The clock is ticking, so make each balloon big!"
                                      : "Each balloon costs a move, so make them big!";
        RunUntil([&] { return Shows(lesson); });
        const Object& counter = *TopBorderHandler::Instance()->movesCounter;
        EXPECT_EQ(counter.ActiveInTree(), !movesOff);
        // Looks again later, since a lesson that passes must neither bring back a hidden counter
        // nor hide a shown one.
        RunSeconds(3.5f);
        EXPECT_EQ(counter.ActiveInTree(), !movesOff);
    }
}

TEST_F(TimedLevelTest, MoveTitlesBecomeTimeOnlyWhenMovesAreOff) {
    BootServices(R"({"TimeCounterConfig": {"isEnabled": true}})");
    for (const bool movesOff : {false, true}) {
        ABTestHandlerSO::Instance().timeCounterConfig.turnOffMoves = movesOff;
        Label& title = Instantiate("Button", nullptr, [](Object& root) -> Label& {
            Kit::Canvas(root);
            return *root.Add<TimeLevelUISwitcher>().moveTitles.emplace_back(Kit::Title(root, "Title", ""));
        });
        RunFrames(2);
        // The text is set after the switcher has already run for two frames, so it must catch
        // later changes and not just the title it found at the start.
        title.SetText("MOVES");
        RunFrames(2);
        EXPECT_EQ(title.Text(), movesOff ? "Time" : "MOVES");
    }
}

}  // namespace
