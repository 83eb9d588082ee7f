/*
 * Plays a race over fourteen levels against four rivals, from the offer on the map to the prize.
 * What one visit saves carries over to the next, so the tests step through hours and days by
 * booting again at another level or clock and overriding single prefs. The ranking is checked by
 * pinning the rivals' finish times, in seconds from a start at ten o'clock.
 */
#include <set>

#include "play/play_test.h"

namespace {

using Testing::Json;

constexpr const char* RaceOn = R"({"ABTestList": {"EPISODE_RACE": true}})";
constexpr const char* StartingLevelKey = "RaceStartingLevel";

class EpisodeRaceTest : public Testing::PlayTest {
protected:
    /// Opens the map at that level, on the day of the tests' clock unless `clock` names another.
    void Visit(int level, const std::string& clock = "2027-01-15T10:00:00Z", const std::string& prefs = "{}") {
        Boot({.config = RaceOn, .level = level, .prefs = prefs, .clock = clock});
        Wait(1);
    }

    /// From level 13 to 27, at ten o'clock.
    void StartRace() {
        // The saved day equals the day of the month on the clock and the starting level equals the
        // player's, so the offer comes on this very visit and not a level later.
        Visit(13, "2027-01-15T10:00:00Z", R"({"LastEpisodeRaceDay": 15, "RaceStartingLevel": 13})");
        Tap("Start");
    }

    /// After one, two, three and four hours, the last rival first.
    static constexpr const char* HourlyRivals = R"({"ContestantFinishTime1": 14400, "ContestantFinishTime2": 10800,
        "ContestantFinishTime3": 7200, "ContestantFinishTime4": 3600, "ContestantAvatar1": 99, "ContestantAvatar2": -3})";
};

TEST_F(EpisodeRaceTest, IsOfferedALevelAfterTheDaysFirstVisitAndPostponedByDeclining) {
    Visit(11);
    EXPECT_TRUE(Pref("LastEpisodeRaceDay").IsNull());
    Visit(12);
    EXPECT_FALSE(HasButton("Start"));
    Visit(13);
    Wait(4);
    EXPECT_TRUE(Shows("reach level 27!"));
    std::set<std::string> names;
    std::set<int> flags;
    for (int rival = 1; rival <= 4; ++rival) {
        const auto name = Pref(fmt::format("ContestantName{}", rival)).As<std::string>();
        EXPECT_TRUE(Shows(name));
        names.insert(name);
        flags.insert(Pref(fmt::format("ContestantAvatar{}", rival)).As<int>());
    }
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(flags.size(), 4u);
    EXPECT_FALSE(flags.contains(0));

    Tap("Decline");
    // Declining at level 13 moves the next start three levels on, to 16.
    EXPECT_EQ(Pref(StartingLevelKey), Json(16));
    EXPECT_FALSE(HasButton("Race"));
}

TEST_F(EpisodeRaceTest, WinningTheLastLevelFirstPaysTheFirstPrizeAndEndsTheDaysRacing) {
    StartRace();
    EXPECT_TRUE(HasButton("Race"));
    Kill();
    // One short level from the finish.
    Visit(5, "2027-01-15T10:30:00Z", R"({"RaceStartingLevel": -8})");
    // A start at -8 puts the finish at -8 + 14 = 6, which winning level 5 reaches.
    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    Tap("Next");
    Tap("Continue");
    WaitForButton("Claim");
    Wait(1);
    EXPECT_TRUE(Shows("You won the race!"));
    // The prize waits for its claim: the back key leaves it be.
    Do("back");
    Wait(1);
    EXPECT_TRUE(Shows("You won the race!"));
    const int before = Coins();
    Tap("Claim");
    EXPECT_EQ(Coins(), before + 150);

    Visit(30);
    EXPECT_FALSE(HasButton("Start"));
    Visit(30, "2027-01-16T10:00:00Z");
    Visit(31, "2027-01-16T10:00:00Z");
    EXPECT_TRUE(HasButton("Start"));
}

TEST_F(EpisodeRaceTest, ThePlaceCountsTheRivalsWhoWereFaster) {
    const struct {
        const char* clock;
        const char* button;
        int prize;
    } finishes[] = {{"2027-01-14T10:00:00Z", "Claim", 150},
                    {"2027-01-15T11:30:00Z", "Claim", 100},
                    {"2027-01-15T12:30:00Z", "Claim", 50},
                    {"2027-01-15T13:30:00Z", "Close", 0}};
    // With the start at 10:00, 11:30 is 5400 s: rival 4 with its 3600 s is ahead, which leaves
    // second place and 100 coins. At 13:30, 12600 s, three are ahead and nothing is paid. Coins
    // add up from row to row, so the balance is read anew for each.
    for (const auto& [clock, button, prize] : finishes) {
        StartRace();
        const int before = Coins();
        Visit(27, clock, HourlyRivals);
        EXPECT_TRUE(HasButton(button)) << clock;
        EXPECT_EQ(TakeEvents("analytics", "level_race_completed").size(), 1u);
        // A prize left unclaimed is paid on quitting.
        Visit(27, clock);
        EXPECT_EQ(Coins(), before + prize) << clock;
    }
}

TEST_F(EpisodeRaceTest, TheStandingsFollowTheClockUntilEveryRivalHasFinished) {
    StartRace();
    Visit(22, "2027-01-15T12:10:00Z", HourlyRivals);
    Tap("Race");
    const auto name = [&](int rival) { return Pref(fmt::format("ContestantName{}", rival)).As<std::string>(); };
    // After 7800 s rivals 4 and 3 are home. Rival 2 has used 72% of its 10800 s and rival 1 54% of
    // its 14400 s; the player, with 9 of 14 levels done, stands between them at 64%.
    const std::vector<std::string> order{name(4), name(3), name(2), "You", name(1)};
    std::vector<std::string> shown = Texts();
    std::erase_if(shown, [&](const std::string& text) { return std::ranges::count(order, text) == 0; });
    EXPECT_EQ(shown, order);

    Do("skip 7200");
    // By now 15000 s have passed, more than the slowest rival's 14400 s.
    WaitForText("Race over");
    Tap("Close");
    EXPECT_FALSE(HasButton("Race"));
    EXPECT_EQ(Pref("IsRaceStarted"), Json(0));
    EXPECT_EQ(Pref(StartingLevelKey), Json(22 + 9999));
}

TEST_F(EpisodeRaceTest, SwitchedOffItOnlyWritesItsDefaults) {
    Boot({.level = 13, .prefs = R"({"LastEpisodeRaceDay": 15})"});
    Wait(1);
    EXPECT_FALSE(HasButton("Start"));
    // No starting level was given, so this 12 was written by the game itself with the race
    // switched off.
    EXPECT_EQ(Pref(StartingLevelKey), Json(12));
}

}  // namespace
