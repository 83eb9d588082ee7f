/*
 * Plays one game from its first launch to the map, by way of wins, a replay, losses and a skip.
 * The steps share that one run and build on each other: each begins on the screen, level and
 * balance that the one before left, so they can't be reordered or run alone. Levels 1 to 3 follow
 * one another directly, and from level 4 on the map stands between them. A failed assertion in a
 * step ends the whole road, since what follows would only fail in its wake.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;

constexpr const char* QuietUnlock = "SOUND_TWO_NOTES_UI_KEY";
constexpr const char* LoudUnlock = "PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo";

/// A first launch with every record at its own defaults, and with videos and interstitials to be had.
class DefaultRoadTest : public Testing::PlayTest {
protected:
    // The level in play, against the progress on record in the line below. A replay makes the two
    // differ.
    int Level() { return LevelState()["number"].As<int>(); }
    int SavedLevel() { return Pref(LevelKey).As<int>(); }
    std::size_t Ads(std::string_view placement) { return TakeEvents("ad", placement).size(); }

    /// Plays the level that comes next, up to a win screen whose coins have arrived.
    void Win(int level) {
        // A fatal assertion leaves only the function it stands in, so callers wrap this in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        WaitForPhase("waiting");
        ASSERT_EQ(Level(), level);
        ASSERT_EQ(Play(), "won");
        WaitForButton("Next");
        EXPECT_TRUE(HasScreen("FakeLeaderboard"));
        Wait(2);
    }

    void PassSkinPopup(const std::string& filled, const std::string& button = "Continue") {
        WaitUntil(filled, [&] { return Shows(filled); });
        // The result is dropped on purpose: sounds from before the tap must not count in
        // ExpectMapToUnlock, which wants exactly one.
        TakeEvents("sound");
        Tap(button);
    }

    void ExpectMapToUnlock(int level, const char* sound) {
        WaitForScene(MapScene);
        const std::string node = fmt::format("Level {}", level);
        // The node has to be missing first and appear later, so this look comes before the wait.
        EXPECT_FALSE(HasButton(node));
        WaitForButton(node);
        EXPECT_EQ(TakeEvents("sound", sound).size(), 1u);
        Wait(1);
    }

    /// Spends every move on a balloon that is worth next to nothing.
    void Squander() {
        Wait(0.5f);
        // The taps go round six places, x from 150 to 390 in steps of 48. The bound of 60 ends the
        // loop if the moves never run out, and the wait for the loss then fails.
        for (int tap = 0; tap < 60 && Moves() > 0; ++tap) {
            Hold(float(150 + tap % 6 * 48), 640, 0.1f);
            Wait(0.4f);
        }
        WaitForPhase("lost");
    }

    void ClaimFiveTimesAfterLevelOne() {
        EXPECT_TRUE(HasButton("Settings") && !HasButton("Home") && !HasButton("Play"));
        ASSERT_NO_FATAL_FAILURE(Win(1));
        const int earned = Coins();
        ASSERT_GT(earned, 0);
        Tap("Claim");
        PassSkinPopup("25%");
        // This compares whole balances, so it counts on level one having paid all there is: 20
        // coins must become 100.
        EXPECT_EQ(Coins(), 5 * earned);
    }

    void ClimbThroughLevelTwo() {
        WaitForPhase("waiting");
        // Read before the win, as a better rank is a smaller number.
        const int rank = Pref("LeaderboardPlayerRank").As<int>();
        EXPECT_EQ(Ads("GAME_END_SUCCESS"), 0u);
        ASSERT_NO_FATAL_FAILURE(Win(2));
        Tap("Next");
        PassSkinPopup("50%");
        WaitForPhase("waiting");
        EXPECT_EQ(Ads("GAME_END_SUCCESS"), 1u);
        EXPECT_LT(Pref("LeaderboardPlayerRank").As<int>(), rank);
    }

    void ReachTheMap() {
        ASSERT_NO_FATAL_FAILURE(Win(3));
        EXPECT_GT(Ads("FS_transition"), 0u);
        Tap("Next");
        PassSkinPopup("75%");
        ExpectMapToUnlock(4, QuietUnlock);

        Tap("Play");
        ASSERT_NO_FATAL_FAILURE(Win(4));
        Tap("Next");
        // The full skin is offered under other buttons than the steps before it, so Continue would
        // not do here.
        PassSkinPopup("100%", "Decline");
        ExpectMapToUnlock(5, LoudUnlock);
    }

    void ReplayAnOlderLevel() {
        Tap("Level 4");
        ASSERT_NO_FATAL_FAILURE(Win(4));
        GoOnward();
        // Level 5 was open before the replay, so a second win of level 4 moves neither the record
        // nor the next level past it.
        EXPECT_EQ(SavedLevel(), 5);
        EXPECT_EQ(Level(), 5);
    }

    void ReviveRetryAndSkip() {
        Squander();
        // The room's tip would cover the buttons of the screens that follow.
        EXPECT_FALSE(HasScreen("InGameTutorialPopup"));
        Tap("Revive");
        WaitForPhase("playing");
        EXPECT_EQ(Moves(), 5);

        Squander();
        Tap("Decline");
        Tap("Retry");
        WaitForPhase("waiting");
        // Two losses lie behind this count, the revived one and the declined one, and together
        // they may show one interstitial.
        EXPECT_EQ(Ads("GAME_END_FAILURE"), 1u);

        // This time the offer runs out by itself.
        Squander();
        Tap("Skip");
        WaitForPhase("waiting");
        // Skipping moves on from level 5 without a win, which is why the map has a node for level
        // 6 at the end.
        EXPECT_EQ(Level(), 6);
    }
};

TEST_F(DefaultRoadTest, LeadsFromTheFirstLaunchThroughWinsAReplayAndLossesBackHome) {
    Boot({.config = R"({"Publisher": {"interstitials": true, "banner": true}})"});
    ASSERT_NO_FATAL_FAILURE(ClaimFiveTimesAfterLevelOne());
    ASSERT_NO_FATAL_FAILURE(ClimbThroughLevelTwo());
    ASSERT_NO_FATAL_FAILURE(ReachTheMap());
    ASSERT_NO_FATAL_FAILURE(ReplayAnOlderLevel());
    ASSERT_NO_FATAL_FAILURE(ReviveRetryAndSkip());

    GoHome();
    WaitForScene(MapScene);
    WaitForButton("Level 6");
    EXPECT_EQ(TakeEvents("analytics", "ButtonHome").size(), 1u);
}

}  // namespace
