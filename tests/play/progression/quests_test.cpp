/*
 * Follows a chain of balloon quests from its start on the map through progress, rewards and end.
 * Its whole state is one JSON text inside a single pref, which the tests plant through Saved and
 * read back through Quests. A running chain goes on without the switch in the config, so several
 * tests boot with no config at all.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;

constexpr const char* QuestsOn = R"({"ABTestList": {"SIMPLIFIED_QUEST_SYSTEM": true}})";

class QuestsTest : public Testing::PlayTest {
protected:
    static std::string Saved(const std::string& state) {
        // The state goes in as a string value, so Dump escapes its quotes; reading it back takes a
        // second parse.
        return Json::Object({{LevelKey, 5}, {"QuestsState", state}}).Dump();
    }
    Json Quests() { return Json::Parse(Pref("QuestsState").As<std::string>()); }
};

TEST_F(QuestsTest, TheChainStartsOnTheMapCountsBalloonsAndPaysOnce) {
    Boot({.config = QuestsOn, .prefs = Saved("not json")});
    WaitForScreen("QuestsScreen");
    EXPECT_TRUE(Shows("Inflate 10+ size balloons to win the reward"));
    // An unreadable state starts a new chain, ending three days after the clock's 15 January.
    // Sixteen characters keep the minutes and drop the seconds.
    EXPECT_EQ(Quests()["endTime"].As<std::string>().substr(0, 16), "2027-01-18T10:00");
    Wait(0.5f);
    Tap("Close");
    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    Tap("Next");
    Tap("Continue");
    WaitForScreen("QuestRewardPopup");

    // The chain goes on with the switch off, and a reward that was not taken is still there.
    Boot();
    Tap("Claim");
    const auto payments = TakeEvents("transaction", "coins");
    EXPECT_EQ(payments.back()["properties"]["placement"], Json("quests"));
    Wait(1);
    EXPECT_TRUE(Shows("Inflate 15+"));
    EXPECT_FALSE(HasScreen("QuestRewardPopup"));
    Kill();

    Boot();
    // Quests are counted from 0, so this is the second one.
    EXPECT_EQ(Quests()["currentQuest"], Json(1));
    EXPECT_FALSE(HasScreen("QuestsScreen"));
    EXPECT_TRUE(HasButton("Quests"));
}

TEST_F(QuestsTest, TheLastRewardEndsTheChainAndItsTimeWithoutAdsOutlivesARelaunch) {
    const std::string config =
        R"({"ABTestList": {"SIMPLIFIED_QUEST_SYSTEM": true}, "Publisher": {"interstitials": true}})";
    const auto leaveALevel = [&] {
        Tap("Play");
        WaitForScene(LevelScene);
        Tap("Home");
        WaitForScene(MapScene);
        return TakeEvents("ad").size();
    };
    // A quest number far past the end with an end time of the wrong type still has to lead to the
    // last reward.
    Boot({.config = config,
          .prefs = Saved(R"({"active": true, "currentQuest": 99, "questProgress": 999, "endTime": 7})")});
    Tap("Claim");
    Wait(1);
    EXPECT_TRUE(Shows("All quests completed"));

    Boot({.config = config, .clock = "2027-01-16T09:00:00Z"});
    EXPECT_FALSE(HasButton("Quests"));
    EXPECT_EQ(leaveALevel(), 0u);
    // The reward was claimed at about 10:00 the day before. At 09:00 its day without ads is still
    // running; 3700 s later, past 10:01, it is over.
    Do("skip 3700");
    Wait(2);
    EXPECT_EQ(Quests()["noAds"], Json(false));
    EXPECT_EQ(leaveALevel(), 1u);
}

TEST_F(QuestsTest, AClockSetBackToTheFirstYearShowsNoMoreThanTheChainsOwnSpan) {
    Boot({.config = QuestsOn, .level = 5});
    WaitForScreen("QuestsScreen");
    Boot({.config = QuestsOn, .clock = "0001-01-01T00:00:00Z"});
    Tap("Quests");
    WaitForScreen("QuestsScreen");
    EXPECT_TRUE(Shows("3d"));
    // The end lies 739998 days after 1 January of year 1, so an uncapped countdown would contain
    // these digits.
    EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::HasSubstr("739"))));
}

TEST_F(QuestsTest, BalloonsCountedInALevelOutliveAKillBeforeTheMapOpens) {
    Boot({.prefs = Saved(R"({"active": true, "endTime": "2027-01-18T10:00:00"})")});
    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    // Read while the level scene is still up, so the count has to be saved without the map's help.
    const int counted = Quests()["questProgress"].As<int>();
    EXPECT_GT(counted, 0);
    Kill();

    Boot();
    EXPECT_EQ(Quests()["questProgress"], Json(counted));
}

TEST_F(QuestsTest, ATicketRewardPaysWheelTickets) {
    Boot({.prefs = Saved(R"({"active": true, "currentQuest": 1, "questProgress": 999})")});
    Tap("Claim");
    Wait(1);
    const auto payments = TakeEvents("transaction", "tickets");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]["properties"]["placement"], Json("lucky_wheel"));
}

TEST_F(QuestsTest, TheFreeBoosterInflatesFasterUntilItRunsOut) {
    const auto inflateForAMoment = [&] {
        Tap("Play");
        WaitForScene(LevelScene);
        Wait(4);
        // The finger stays down, and the balloon is measured after the same 0.4 s both times,
        // which leaves the booster as the difference.
        Do("down 270 500");
        Wait(0.4f);
        return LevelState()["balloons"][0]["diameter"].As<float>();
    };
    Boot({.config = QuestsOn, .prefs = Saved("")});
    WaitForScreen("QuestsScreen");
    Wait(0.5f);
    Tap("FreeBooster");
    WaitUntil("the booster", [&] { return Quests()["freeBooster"].As<bool>(); });
    Tap("Close");
    const float boosted = inflateForAMoment();

    // Eleven minutes on, the booster saved by the first launch has run out.
    Boot({.config = QuestsOn, .clock = "2027-01-15T10:11:00Z"});
    EXPECT_GT(boosted, inflateForAMoment() * 1.2f);
}

TEST_F(QuestsTest, NothingStartsWithTheSwitchOffOrBelowTheUnlockLevel) {
    // The first row has the switch but lacks a level, the second has the level but no switch.
    // std::pair turns both strings into const char*, which gives the rows one common type.
    for (const auto& [config, level] : {std::pair(QuestsOn, 4), std::pair("{}", 5)}) {
        Boot({.config = config, .level = level});
        Wait(1);
        EXPECT_TRUE(HasButton("Play"));
        EXPECT_TRUE(Pref("QuestsState").IsNull());
    }
}

}  // namespace
