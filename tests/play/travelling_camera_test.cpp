#include <set>

#include "play/play_test.h"

// While the camera travels over the rooms, in the opening pan, each climb and the end room, the rooms' padlocks, their
// enemies and the chest pass under what the interface shows over them: the level's title, the rooms' dots, the moves,
// the upgrade cards and the boosters lie over them meanwhile, as they are meant to, and what can be pressed takes its
// touch all along, at every screen.
namespace {

using Testing::Json;

/// What the interface shows over the rooms, as the check names it.
const std::vector<std::string> OverTheRooms = {"\"Level 13\"",   "the rooms' dots", "the moves",
                                               "button Upgrade", "button Steel",    "button Freeze"};

class TravellingCameraTest : public Testing::PlayTest, public testing::WithParamInterface<const char*> {
protected:
    /// The buttons that a finger could hit now.
    std::set<std::string> Look(const std::string& moment) {
        for (const std::string& fault : Do("layout")["faults"].As<std::vector<std::string>>())
            for (const std::string& what : OverTheRooms)
                if (fault.find(what) != std::string::npos && seen.insert(fault).second)
                    ADD_FAILURE() << GetParam() << ", " << moment << ": " << fault;
        const Json state = State();
        std::set<std::string> buttons;
        for (const Json& button : state["buttons"].Items()) buttons.insert(button["name"].As<std::string>());
        return buttons;
    }

    std::set<std::string> seen;
};

TEST_P(TravellingCameraTest, WhatStandsOverTheRoomsStaysThereAndTakesTouches) {
    Boot({.cohort = "default", .level = 13, .prefs = R"({"Zendral.Currency.Current": 1000})", .size = GetParam()});
    GoOnward();
    const std::set<std::string> cards = {"UpgradeMoves", "UpgradeSpeed", "UpgradeEarnings"};
    for (int step = 0; step < 40 && Do("state")["camera"]["height"].As<float>() > 30; ++step) {
        Wait(0.1f);
        const std::set<std::string> buttons = Look("the opening pan");
        for (const std::string& card : cards) EXPECT_TRUE(buttons.contains(card)) << GetParam() << ": " << card;
    }
    // A card pressed while the camera still travels does what it says.
    const int moves = Moves();
    Tap("UpgradeMoves");
    Wait(1);
    EXPECT_EQ(Moves(), moves + 1) << GetParam();

    for (int step = 0; step < 1200 && (Phase() == "waiting" || Phase() == "playing" || Phase() == "climbing"); ++step) {
        Do("playfor 0.1");
        Look(Phase() == "climbing" ? "a climb or the end room" : "play");
    }
    EXPECT_EQ(Phase(), "won") << GetParam();
}

INSTANTIATE_TEST_SUITE_P(, TravellingCameraTest,
                         testing::Values("540x960", "450x1050", "720x960", "414x896", "768x1024", "1080x2400"),
                         [](const auto& info) {
                             std::string size = info.param;
                             std::ranges::replace(size, 'x', '_');
                             return size;
                         });

}  // namespace
