#include "play/play_test.h"

// The back key closes what is on top of the home screen when no popup is: the settings drawer first, then any page
// but the map.
namespace {

using BackKeyTest = Testing::PlayTest;

TEST_F(BackKeyTest, ClosesTheDrawerThenLeadsBackToTheMap) {
    struct Case {
        std::vector<std::string> taps;
        /// After each press: whether the drawer's buttons and the map's level can be reached.
        std::vector<std::pair<bool, bool>> after;
    };
    const std::vector<Case> cases = {
        {{"Ranks"}, {{false, true}}},
        {{"Shop"}, {{false, true}}},
        {{"Settings"}, {{false, true}}},
        // The drawer over the leaderboard goes first, and the leaderboard with the next press.
        {{"Ranks", "Settings"}, {{false, false}, {false, true}}},
        // On the map with nothing open, the key leaves it be.
        {{}, {{false, true}}},
    };
    for (const Case& test : cases) {
        Boot({.level = 12});
        WaitForButton("Level 12");
        for (const std::string& button : test.taps) {
            Tap(button);
            Wait(0.5f);
        }
        for (const auto& [drawer, map] : test.after) {
            Do("back");
            Wait(0.75f);
            const std::string moment = fmt::format("after {} and a press of the back key", fmt::join(test.taps, ", "));
            EXPECT_EQ(HasButton("Sound"), drawer) << moment;
            EXPECT_EQ(HasButton("Level 12"), map) << moment;
        }
    }
}

}  // namespace
