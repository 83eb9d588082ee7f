/*
 * Switches on modes and events together, checks that their popups queue up in place of stacking,
 * and then that the map still offers the listed widgets. The test parameter is the number of the
 * expected map scene and also picks the config that leads to it. Popups are answered in whatever
 * order they come.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;

constexpr const char* EverythingOn = R"({{
    "ABTestList": {{"SIMPLIFIED_QUEST_SYSTEM": true, "CHEST_CHASE_UNLOCK_LEVEL": 10, "EPISODE_RACE": true,
                    "NEW_SURVIVAL": true, "MINIGAMES": true, "SAGAMAP_MINIGAMES": {}}},
    "BrassfoldMasterTest": {{"isSagaRework": {}}},
    "BattlePassRemoteConfig": {{"isEnabled": true}},
    "DailyRewardConfig": {{"isEnabled": true}},
    "Energy": {{"ActivatedOnAndroid": true}},
    "LifeEnergyConfig": {{"isEnabled": true}},
    "QW_Missions": {{"Active": true}},
    "QW_NoAdsReward": {{"Enable": true, "ShowPopupOnStart": true}}
}})";

/// Every mode and event at once, on the map whose scene is the parameter.
class EverythingOnTest : public Testing::PlayTest, public testing::WithParamInterface<int> {
protected:
    void OpenTheMap() {
        // 4 leaves both map switches false, 5 sets the first placeholder and 6 the second.
        Boot({.config = fmt::format(EverythingOn, GetParam() == 5, GetParam() == 6),
              .level = 13,
              .prefs = R"({"LastEpisodeRaceDay": 15})"});
        // A fatal assertion only leaves this helper, so the caller has to wrap the call to stop as
        // well.
        ASSERT_EQ(Scene(), GetParam());
    }
    void Answer(const std::string& button) {
        Tap(button);
        Wait(1);
    }
};

TEST_P(EverythingOnTest, PopupsComeUpOneAtATimeAndLeaveEveryWidgetInReach) {
    ASSERT_NO_FATAL_FAILURE(OpenTheMap());
    // By a text that only it shows, with the button that answers it.
    std::map<std::string, std::string> waiting = {{"Day 1", "Close"},        {"Watch now", "Close"},
                                                  {"Inflate 10+", "Close"},  {"Complete level 18", "Close"},
                                                  {"Be the first", "Start"}, {"A gift waits", "Calendar"}};
    Wait(4);
    while (!waiting.empty()) {
        std::vector<std::string> open;
        for (const auto& [text, button] : waiting)
            if (Shows(text)) open.push_back(text);
        ASSERT_EQ(open.size(), 1u) << State().Dump();
        // Taking the entry out means that a popup coming up a second time matches nothing and
        // fails the count above. The race is answered with Start because its button is looked for
        // below.
        Answer(waiting.extract(open[0]).mapped());
        if (open[0] == "A gift waits") Answer("Close");
    }

    for (const char* widget : {"Calendar", "MiniGames", "NoAds", "BattlePass", "Quests", "ChestChase", "Race", "Play"})
        EXPECT_TRUE(HasButton(widget)) << widget;
}

INSTANTIATE_TEST_SUITE_P(Maps, EverythingOnTest, testing::Values(4, 5, 6));

}  // namespace
