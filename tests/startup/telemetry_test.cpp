/*
 * Sends short sequences of game events through the tracking code and compares what it reports as
 * JSON. The fixture boots the services and makes 9 the current level, while the play state handed
 * to the calls is of level 3, so an expected payload shows which of the two it is built from. What
 * GameStats gathers after a room starts comes out in the events of its finish. The lifetime tests
 * work on one stored preference instead: they seed it with text, touch GameGlobalStats, and look
 * at the record that results.
 */
#include <climits>

#include "engine/storage/prefs.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/global_variables.h"
#include "startup/game_test.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_stats.h"
#include "startup/telemetry/game_tracking.h"

using namespace Engine;
using namespace Gonflo;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct TelemetryTest : Testing::GameTest {
    /// Level 3, replayed by a player who has reached level 9.
    const PlayState play{3, 1, "Room_B", 4, "Merge", "BalloonHeart", "Skin_Stripes_2"};

    TelemetryTest() {
        BootServices();
        CurrentLevel::Set(9);
    }

    // Looks at the newest event of that name only, so a test may report the same event several
    // times. Both sides are parsed JSON, which makes line breaks and spacing in the expected text
    // irrelevant. The ASSERT leaves this helper, not the calling test, before back() could be
    // called on an empty vector.
    void ExpectLast(std::string_view name, std::string_view properties) {
        const std::vector<Json> events = Reported(name);
        ASSERT_THAT(events, Not(IsEmpty())) << name;
        EXPECT_TRUE(events.back()["properties"] == Json::Parse(properties)) << events.back().Dump();
    }
};

TEST_F(TelemetryTest, ALevelIsReportedFromItsStartToItsEnd) {
    GameTracking::GameStarted(play);
    // The start takes its level from the play state: 3, padded to five digits as 00003.
    ExpectLast("game_started",
               R"({"level": "00003", "level_definition_id": "LEVEL_LIST_BOSS_00003", "progression": "main"})");
    // This balloon and the finish after it come before any RoomStarted. With false as its second
    // argument a completed room does not end the game; the same call with true does so further
    // down.
    GameStats::OnBalloonCreated();
    GameTracking::RoomFinished(GameStatus::complete, false, play);
    EXPECT_THAT(Reported("game_finished"), IsEmpty());

    // The room events use the current level, 9, and the 1 in the play state comes out as room 2.
    GameTracking::RoomStarted(play);
    ExpectLast("room_start",
               R"({"level": 9, "room": 2, "level_name": "LEVEL_LIST_BOSS_00009", "room_name": "Room_B"})");
    // From here to RoomFinished each call feeds a counter of this room. The amounts can be
    // followed into the payload: 5 moves from a revive become moves_revive, 2 lost to an enemy
    // become moves_exploded.
    GameStats::AddMoveBetweenRooms(4, 2);
    GameStats::OnIncrementalMovesGet(1);
    GameStats::OnBalloonCreated();
    GameStats::MovesUsed(1);
    GameStats::ExplodeBalloon();
    GameStats::LostMovesFromEnemy(2);
    GameStats::EgpUsed();
    GameStats::MovesFromRevive(5);
    GameStats::UseBooster(TransactionItem::booster_steel);
    // Time is reported in whole seconds with the fraction dropped, so 7.9 gives 7 and not 8.
    GameStats::SpendTime(7.9f);
    GameTracking::RoomFinished(GameStatus::complete, true, play);

    // Skin and shape are cut down to their bare names: "Skin_Stripes_2" is reported as Stripes and
    // "BalloonHeart" as Heart.
    ExpectLast("room_finish", R"({"level": 9, "room": 2, "level_name": "LEVEL_LIST_BOSS_00009", "room_name": "Room_B",
        "status": "complete", "rvs_used": 0, "ras_used": 0, "egps_used": 1, "exploded_balloons": 1, "time_spent": 7,
        "moves": 7, "moves_boost": 1, "moves_revive": 5, "moves_left": 4, "moves_used": 3, "moves_exploded": 2,
        "special_balls": 0, "booster_steel_used": 1, "booster_freeze_used": 0, "booster_shrink_used": 0,
        "double_inflation_used": false, "skin_used": "Stripes", "shape_used": "Heart"})");
    // Unlike the start, the end names the current level, 00009. Its moves_used is 5 where the
    // room's event has 3, so the two figures are not interchangeable.
    ExpectLast("game_finished", R"({"completed": true, "level": "00009", "level_definition_id": "LEVEL_LIST_BOSS_00009",
        "progression": "main", "end_reason": "complete", "moves_used": 5, "moves_left": 4, "extra_plays": 1,
        "rewarded_extra_plays": 1})");
}

TEST_F(TelemetryTest, ALockOpenedByVideoNeverEndsTheGameButLeavingDoes) {
    // Once this is noted, even a complete finish with true, which ends the game in the test above,
    // is reported with the status "rv" and no game_finished.
    GameStats::HammerRvUsed();
    GameTracking::RoomFinished(GameStatus::complete, true, play);
    EXPECT_EQ(Reported("room_finish").at(0)["properties"].Get<std::string>("status", ""), "rv");
    EXPECT_THAT(Reported("game_finished"), IsEmpty());

    GameTracking::RoomStarted(play);
    // These three end the game even with false as the second argument. Reported events add up over
    // the loop, hence three at its end.
    for (GameStatus status : {GameStatus::fail, GameStatus::quit, GameStatus::skip})
        GameTracking::RoomFinished(status, false, play);
    EXPECT_THAT(Reported("game_finished"), SizeIs(3));
}

TEST_F(TelemetryTest, AMiniGameIsReportedByNameAndColoursItsTransactions) {
    // The mode has to be set before GameStarted, whose payload depends on it: the level becomes
    // the name "Merge", though the definition id is still made from the number 3.
    GlobalVariables::Instance().gameMode = EGameMode::MINIGAME_MODE;
    GameTracking::GameStarted(play);
    ExpectLast("game_started",
               R"({"level": "Merge", "level_definition_id": "LEVEL_LIST_BOSS_00003", "progression": "mini_games"})");

    // The same payment each time, so a difference between reports can come only from the info.
    const auto pay = [](const TransactionInfo& info) {
        GameTracking::OnItemTransaction(info, TransactionItem::coins, ItemType::soft_currency, TransactionType::In, 5,
                                        12);
    };
    // Transactions with these three infos are not reported at all.
    for (const TransactionInfo& silent : {TransactionInfo::Null, TransactionInfo::Cheat, TransactionInfo::NotUsed})
        pay(silent);
    EXPECT_THAT(Reported("coins"), IsEmpty());
    pay(TransactionInfo::FromLevel);
    ExpectLast("coins", R"({"item_type": "soft_currency", "type": "in", "units": 5, "balance": 12, "placement": "level",
                            "sub_placement": "mini_games", "level": "9"})");
    // The mini game mode is still on here, so it is the placement that decides whether a
    // sub_placement is added.
    pay({TransactionPlacement::quests});
    EXPECT_FALSE(Reported("coins").back()["properties"].Has("sub_placement"));
}

TEST_F(TelemetryTest, RewardsRacesModesAndMissionsHaveTheirNames) {
    // Daily rewards share the event name of the wheel. The reward's name is put in lower case
    // without its underscore, and false gives the source "rv".
    GameTracking::TrackDailyRewardEvent(REWARD_TYPE::BOOSTER_FREEZE, 2, false);
    ExpectLast("wheel_of_fortune", R"({"source": "rv", "reward": "boosterfreeze", "amount": 2, "current_level": 9})");
    GameTracking::TrackWheelRewardEvent(WheelState::Tickets, 50, "Coins");
    ExpectLast("wheel_of_fortune", R"({"source": "tickets", "reward": "coins", "amount": 50, "current_level": 9})");
    // Two equal calls, since race_number is a running count: the last event must say 2.
    for (int race = 0; race < 2; ++race) GameTracking::TrackEpisodeRaceFinishEvent(20, 3, 600, 5);
    ExpectLast("level_race_completed", R"({"level_goal": 20, "place": 3, "race_number": 2, "nb_players": 5,
                                           "current_level": 9, "time_spent": 600})");

    // The number at the end counts triggers of all modes together, so Bomb, though triggered once,
    // gets 2.
    GameTracking::InGameModeTriggered("Fever", play);
    GameTracking::InGameModeTriggered("Bomb", play);
    // Mission 30 is reported under its own number and 31 as 9999.
    GameTracking::MissionComplete(30);
    GameTracking::MissionComplete(31);
    for (const char* name : {"mode_triggered:Fever:1", "mode_triggered:Bomb:2", "mission:30", "mission:9999"})
        EXPECT_THAT(Reported(name), SizeIs(1)) << name;
}

using LifetimeStatsTest = Testing::WorldTest;

TEST_F(LifetimeStatsTest, GoOnFromWhatIsStoredAndSaturate) {
    // The stored coins are 7 short of INT_MAX, so a gain of 100 has to stop at 2147483647 instead
    // of overflowing.
    Prefs::SetString("GameGlobalStats", R"({"lockBroke": 4, "coinsGained": 2147483640, "unknown": 1})");
    int notices = 0;
    GameGlobalStats::OnDataUpdated().Subscribe(*this, [&] { ++notices; });
    GameGlobalStats::OnLockBroke();
    GameGlobalStats::OnCoinsGained(100);
    GameGlobalStats::OnUpgradeUsed("speed");

    const Json stored = Json::Parse(Prefs::GetString("GameGlobalStats"));
    // Saving writes the full record of 15 members, although only three were seeded.
    EXPECT_THAT(stored.Members(), SizeIs(15));
    EXPECT_EQ(stored.Get("lockBroke", 0), 5);
    EXPECT_EQ(stored.Get("coinsGained", 0), INT_MAX);
    // The default of -1 tells a missing member from a stored 0. The call with "speed" leaves this
    // counter at 0 but still sends a notice, the third.
    EXPECT_EQ(stored.Get("speedUpgraded", -1), 0);
    EXPECT_EQ(notices, 3);
}

TEST_F(LifetimeStatsTest, StartFromZeroWhenWhatIsStoredIsUnreadable) {
    // An array that is never closed does not parse. The counters then start at zero at the cost of
    // one warning; an exception in the log would fail the test in the fixture's destructor.
    Prefs::SetString("GameGlobalStats", "[1, 2");
    EXPECT_EQ(GameGlobalStats::Data().lockBroke, 0);
    EXPECT_THAT(TakeLog(Log::Level::Warning), SizeIs(1));
}

}  // namespace
