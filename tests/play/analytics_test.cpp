/*
 * Plays one level to a win and checks what it reported: its start, the entry and end of its rooms,
 * its finish and the coins it paid. The reports must agree with one another and with the stored
 * balance.
 */
#include "play/play_test.h"

namespace Testing {
namespace {

using Analytics = PlayTest;

TEST_F(Analytics, APlayedLevelReportsEachRoomItsEndAndEveryCoin) {
    Boot({.level = 3});
    ASSERT_EQ(Play(), "won");
    WaitForScreen("LevelWinScreen");
    Wait(3);

    const std::vector<Json> started = TakeEvents("analytics", "game_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(
        started[0]["properties"],
        Json::Parse(R"({"level": "00003", "level_definition_id": "LEVEL_LIST_BOSS_00003", "progression": "main"})"));

    const std::vector<Json> entered = TakeEvents("analytics", "room_start");
    const std::vector<Json> cleared = TakeEvents("analytics", "room_finish");
    // The loop below pairs the two lists by index, so both need their four entries before it runs.
    ASSERT_EQ(entered.size(), 4u);
    ASSERT_EQ(cleared.size(), 4u);
    for (int index = 0; index < 4; ++index) {
        const Json& room = cleared[index]["properties"];
        EXPECT_EQ(room["room"], index + 1);
        EXPECT_EQ(room["room_name"], entered[index]["properties"]["room_name"]);
        EXPECT_EQ(room["status"], "complete");
        EXPECT_EQ(room["moves"].As<int>() - room["moves_used"].As<int>(), room["moves_left"].As<int>());
    }

    const std::vector<Json> finished = TakeEvents("analytics", "game_finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["properties"]["completed"], true);
    EXPECT_EQ(finished[0]["properties"]["level"], "00003");

    int paid = 0;
    for (const Json& payment : TakeEvents("transaction", "coins")) paid += payment["properties"]["units"].As<int>();
    // Without this, a level that paid nothing would pass, with no payments and a balance of 0. The
    // equality after it relies on a game that starts without coins and spends none.
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Pref(CoinsKey), paid);
}

}  // namespace
}  // namespace Testing
