/*
 * Turns moments of play into analytics events and hands them to the Publisher. GameStarted and
 * RoomStarted first clear the matching GameStats record, play then fills it, and RoomFinished
 * reads it back, adding the end of the game when the room's status calls for it. Small helpers at
 * the top bring levels, skins and rewards into their reported spelling. Rewards, races, modes and
 * missions go out as custom events through Send, while item transactions have a Publisher call of
 * their own.
 */
#include "startup/telemetry/game_tracking.h"

#include "engine/storage/prefs.h"
#include "engine/text/casing.h"
#include "gameplay/flow/score/current_level.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_stats.h"

using namespace Engine;

namespace Gonflo::GameTracking {
namespace {

constexpr const char* RaceCountKey = "LevelRaceCompleteCount";
/// Reports count a pop as this many moves, whatever it really cost.
constexpr int MovesPerPop = 3;
/// Later missions are all reported under one number.
constexpr int LastNumberedMission = 30;
// Mission 30 is sent as "mission:30", mission 31 as "mission:9999".
constexpr int LateMission = 9999;

// Indexed by the value of GameStatus, so the order must match the enum: rv is 4 and picks the
// fifth name.
constexpr std::array StatusNames{"fail", "quit", "skip", "complete", "rv"};
// Indexed by the value of WheelState, so names and enumerators must keep the same order.
constexpr std::array WheelStateNames{"free", "rv", "tickets", "respin"};

// One count shared by all modes, kept in memory and not in preferences.
struct ModeCounter {
    int triggered = 0;
};

void Send(std::string name, Json properties = {}) {
    Publisher::Instance().TrackCustomEvent({std::move(name), std::move(properties)});
}

std::string LevelText(int level) {
    // Pads to at least five digits: 7 gives "00007", while 123456 stays whole.
    return fmt::format("{:05}", level);
}

std::string LevelDefinitionId(int level) {
    return ABTestHandlerSO::Instance().LEVEL_LIST_NAME + "_" + LevelText(level);
}

const char* ProgressionName() {
    const GlobalVariables& globals = GlobalVariables::Instance();
    // Survival is tested first, so it wins if both modes are on.
    return globals.IsSurvivalMode() ? "survival" : globals.IsMiniGameMode() ? "mini_games" : "main";
}

std::string ShapeName(std::string mesh) {
    constexpr std::string_view Common = "Balloon";
    // The search goes on from the place of the cut, since erasing moves the rest of the text
    // there. "BalloonHeart" gives "Heart", and a bare "Balloon" gives an empty name.
    for (auto at = mesh.find(Common); at != std::string::npos; at = mesh.find(Common, at))
        mesh.erase(at, Common.size());
    return mesh;
}

/// The second of the pieces between underscores, or the whole name when it has none.
std::string SkinName(std::string_view material) {
    // Drops the first piece: "Skin_Stripes_2" becomes "Stripes_2" here, then "Stripes" below.
    // Without a further underscore find returns npos, and substr keeps all that is left.
    if (const auto first = material.find('_'); first != std::string_view::npos) material.remove_prefix(first + 1);
    return std::string(material.substr(0, material.find('_')));
}

const char* RewardName(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::GOLD: return "coin";
        case REWARD_TYPE::SKIN: return "skin";
        case REWARD_TYPE::BOOSTER_FREEZE: return "boosterfreeze";
        case REWARD_TYPE::BOOSTER_STEEL: return "boostersteel";
        case REWARD_TYPE::BOOSTER_SHRINK: return "boostershrink";
        // Other types are sent with an empty reward name rather than held back.
        default: return "";
    }
}

// The fields common to room_start and room_finish. Index 0 in play is reported as room 1.
Json RoomProperties(const PlayState& play) {
    const int level = CurrentLevel::Get();
    return Json::Object({{"level", level},
                         {"room", play.roomIndex + 1},
                         {"level_name", LevelDefinitionId(level)},
                         {"room_name", play.roomName}});
}

// Reads the room's live record, so it has to run before the next RoomStarted clears it.
Json RoomResult(GameStatus status, const PlayState& play) {
    const GameStats& room = GameStats::Room();
    Json result = RoomProperties(play);
    result.Set("status", StatusNames[std::size_t(status)]);
    result.Set("rvs_used", room.rvs_used);
    result.Set("ras_used", room.ras_used);
    result.Set("egps_used", room.egps_used);
    result.Set("exploded_balloons", room.exploded_balloons);
    // The cast drops the fraction: 12.9 seconds are sent as 12.
    result.Set("time_spent", int(room.time_spent));
    result.Set("moves", room.moves);
    result.Set("moves_boost", room.moves_boost);
    result.Set("moves_revive", room.moves_revive);
    result.Set("moves_left", play.movesLeft);
    result.Set("moves_used", room.moves_used);
    result.Set("moves_exploded", room.moves_exploded);
    result.Set("special_balls", room.special_balls);
    result.Set("booster_steel_used", room.booster_steel_used);
    result.Set("booster_freeze_used", room.booster_freeze_used);
    result.Set("booster_shrink_used", room.booster_shrink_used);
    result.Set("double_inflation_used", room.double_inflation_used);
    result.Set("skin_used", SkinName(play.skinMaterialName));
    result.Set("shape_used", ShapeName(play.shapeMeshName));
    return result;
}

// Takes its counts from the level's record, not the room's, so they span the rooms played since
// GameStarted. With 40 balloons made and 2 popped, movesUsed is 40 + 3 * 2 = 46.
void GameFinished(GameStatus status, const PlayState& play) {
    const GameStats& stats = GameStats::Level();
    const int level = CurrentLevel::Get();
    Publisher::Instance().TrackGameFinished({.completed = status == GameStatus::complete,
                                             .level = LevelText(level),
                                             .levelDefinitionId = LevelDefinitionId(level),
                                             .progression = ProgressionName(),
                                             .endReason = StatusNames[std::size_t(status)],
                                             .movesUsed = stats.balloons + MovesPerPop * stats.exploded_balloons,
                                             .movesLeft = play.movesLeft,
                                             .extraPlays = stats.egps_used,
                                             .rewardedExtraPlays = stats.egps_used});
}

void SendWheelReward(std::string_view source, std::string_view reward, int amount) {
    Send("wheel_of_fortune",
         Json::Object(
             {{"source", source}, {"reward", reward}, {"amount", amount}, {"current_level", CurrentLevel::Get()}}));
}

}  // namespace

void GameStarted(const PlayState& play) {
    // Anything counted for the level before this call is absent from the coming report.
    GameStats::LevelStarted();
    const bool isMiniGame = GlobalVariables::Instance().IsMiniGameMode();
    Publisher::Instance().TrackGameStarted({.level = isMiniGame ? play.miniGameName : LevelText(play.loadedLevel),
                                            .levelDefinitionId = LevelDefinitionId(play.loadedLevel),
                                            .progression = ProgressionName()});
}

void RoomStarted(const PlayState& play) {
    GameStats::RoomStarted();
    Send("room_start", RoomProperties(play));
}

void RoomFinished(GameStatus status, bool isLast, const PlayState& play) {
    // A room opened by video is reported as rv whatever status came in, and the test for the end
    // of the game uses the changed status too.
    if (GameStats::Room().hammer_rv_used) status = GameStatus::rv;
    Send("room_finish", RoomResult(status, play));

    // A complete room ends the game only when it is the last, rv never does, and fail, quit or
    // skip do so in whichever room they happen.
    const bool endsGame = status == GameStatus::complete ? isLast : status != GameStatus::rv;
    if (!endsGame) return;
    GameFinished(status, play);
    // The watch is released only when a game ends, and only with this test switched on.
    if (ABTestHandlerSO::Instance().testFixs.fixPlaneMode) Publisher::Instance().UnregisterDisconnectionWatch();
}

void TrackDailyRewardEvent(REWARD_TYPE type, int amount, bool free) {
    SendWheelReward(free ? "free" : "rv", RewardName(type), amount);
}

void TrackWheelRewardEvent(WheelState wheelState, int amount, std::string_view rewardType) {
    SendWheelReward(WheelStateNames[std::size_t(wheelState)], ToLowerCase(rewardType), amount);
}

void TrackEpisodeRaceFinishEvent(int targetLevel, int finalPosition, int timeNeeded, int players) {
    // The new count is stored before the event goes out, so race_number includes the race just
    // finished.
    const int raceNumber = SaturatingAdd(Prefs::GetInt(RaceCountKey), 1);
    Prefs::SetInt(RaceCountKey, raceNumber);
    Send("level_race_completed", Json::Object({{"level_goal", targetLevel},
                                               {"place", finalPosition},
                                               {"race_number", raceNumber},
                                               {"nb_players", players},
                                               {"current_level", CurrentLevel::Get()},
                                               {"time_spent", timeNeeded}}));
}

void InGameModeTriggered(std::string_view modeName, const PlayState& play) {
    // Counted up before use, so the first trigger sends 1. If another mode follows, its event name
    // ends in 2, as the count does not start over for each mode.
    const int counter = ++Use<ModeCounter>().triggered;
    Send(fmt::format("mode_triggered:{}:{}", modeName, counter), Json::Object({{"name", modeName},
                                                                               {"level", play.loadedLevel},
                                                                               {"room", play.roomIndex + 1},
                                                                               {"counter", counter},
                                                                               {"time", float(Time::RealNow())}}));
}

void InGameModeIsActive() {
    Send("mode_is_active");
}

void MissionComplete(int missionCompleted) {
    Send(fmt::format("mission:{}", missionCompleted > LastNumberedMission ? LateMission : missionCompleted));
}

void NoAdsRewardActivate(int type) {
    Send(fmt::format("NoAdsReward:{}", type));
}

void OnItemTransaction(const TransactionInfo& info, TransactionItem item, ItemType itemType,
                       TransactionType transactionType, int units, int balance) {
    // Cheats and changes without a placement are not reported at all.
    if (info.placement == TransactionPlacement::Null || info.placement == TransactionPlacement::cheat) return;

    using enum TransactionSubPlacement;
    TransactionSubPlacement subPlacement = info.subPlacement;
    // The game mode overrides whatever sub-placement the caller gave.
    if (info.followsGameMode) subPlacement = GlobalVariables::Instance().IsNormalMode() ? normal : mini_games;
    // Null has the name "NULL" in its table, so the sub-placement is swapped for an empty text
    // here.
    Publisher::Instance().TrackItemTransaction({.item = NameOf(item),
                                                .itemType = itemType,
                                                .type = transactionType,
                                                .units = units,
                                                .balance = double(balance),
                                                .placement = NameOf(info.placement),
                                                .subPlacement = subPlacement == Null ? "" : NameOf(subPlacement),
                                                .level = std::to_string(CurrentLevel::Get())});
}

}  // namespace Gonflo::GameTracking
