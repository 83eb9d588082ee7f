/*
 * Counts what happens in play in two records, one for the level and one for the room, kept
 * together in Records. Each starts afresh on its own: LevelStarted leaves the room's record alone,
 * and RoomStarted the level's. Events pass through CountInBoth or CountInRoom, or set a field
 * directly. Readers get const references to the live records, so they see later counts too.
 */
#include "startup/telemetry/game_stats.h"

using namespace Engine;

namespace Gonflo {
namespace {

struct Records {
    GameStats level;
    GameStats room;
};

void CountInRoom(int GameStats::*counter, int amount = 1) {
    int& count = Use<Records>().room.*counter;
    count = SaturatingAdd(count, amount);
}

void CountInBoth(int GameStats::*counter) {
    int& count = Use<Records>().level.*counter;
    count = SaturatingAdd(count, 1);
    CountInRoom(counter);
}

}  // namespace

const GameStats& GameStats::Level() {
    return Use<Records>().level;
}

const GameStats& GameStats::Room() {
    return Use<Records>().room;
}

void GameStats::LevelStarted() {
    // The record is reset in place, so a reference taken earlier from Level() stays valid and now
    // reads zeros.
    Use<Records>().level = {};
}

void GameStats::RoomStarted() {
    Use<Records>().room = {};
}

void GameStats::RvUsed() {
    CountInBoth(&GameStats::rvs_used);
}

void GameStats::EgpUsed() {
    CountInBoth(&GameStats::egps_used);
}

void GameStats::HammerRvUsed() {
    Records& records = Use<Records>();
    records.level.hammer_rv_used = records.room.hammer_rv_used = true;
}

void GameStats::ExplodeBalloon() {
    CountInBoth(&GameStats::exploded_balloons);
}

void GameStats::SpendTime(float seconds) {
    Records& records = Use<Records>();
    records.level.time_spent += seconds;
    records.room.time_spent += seconds;
}

void GameStats::OnBalloonCreated() {
    CountInBoth(&GameStats::balloons);
}

void GameStats::DoubleInflationUsed() {
    Use<Records>().room.double_inflation_used = true;
}

// Moves lost to an enemy are also used moves: losing 3 adds 3 to moves_exploded and 3 to
// moves_used.
void GameStats::LostMovesFromEnemy(int moves) {
    CountInRoom(&GameStats::moves_exploded, moves);
    MovesUsed(moves);
}

void GameStats::OnInitMoves(int moves) {
    // Sets rather than adds, so moves gained in the room before this call drop out of the total.
    // 20 here, then a boost of 5, gives moves 25 and moves_boost 5.
    Use<Records>().room.moves = moves;
}

void GameStats::MovesUsed(int moves) {
    CountInRoom(&GameStats::moves_used, moves);
}

void GameStats::OnIncrementalMovesGet(int moves) {
    CountInRoom(&GameStats::moves_boost, moves);
    AddGainedMoves(moves);
}

void GameStats::MovesFromRevive(int moves) {
    // Unlike a boost, this leaves the moves total unchanged.
    CountInRoom(&GameStats::moves_revive, moves);
}

void GameStats::AddMoveBetweenRooms(int moves, int carriedOver) {
    AddGainedMoves(SaturatingAdd(moves, carriedOver));
}

void GameStats::AddGainedMoves(int moves) {
    CountInRoom(&GameStats::moves, moves);
}

void GameStats::UseBooster(TransactionItem booster) {
    if (booster == TransactionItem::booster_freeze) CountInRoom(&GameStats::booster_freeze_used);
    if (booster == TransactionItem::booster_steel) CountInRoom(&GameStats::booster_steel_used);
    if (booster == TransactionItem::booster_shrink) CountInRoom(&GameStats::booster_shrink_used);
}

}  // namespace Gonflo
