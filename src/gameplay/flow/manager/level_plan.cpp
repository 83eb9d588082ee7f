/*
 * Chooses the rooms of a level before any of them is built. The plan is either one authored room
 * or a stack filled from the bottom, where each position first tries the progression's link and
 * then falls back on a path from the game mode or the level list. The rooms and linked lists grow
 * together, so an index means the same room in both. During a replay, Loaded supplies the older
 * level's number for lookups of content, while the current level still decides whether the
 * progression applies.
 */
#include "gameplay/flow/manager/level_plan.h"

#include "engine/core/math/random.h"
#include "framework/utility/scene/s_util.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/room/level_progression.h"
#include "gameplay/flow/score/forced_level.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/config/level_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int DefaultRoomCount = 6;
/// Each room doubles the scale and the lock, so a taller stack would run out of both precision and integers.
constexpr int MostRooms = 16;

int Loaded(int level) {
    return ForcedLevel::IsSet() ? ForcedLevel::Get() : level;
}

// The first source that applies wins: the reworked progression's step count, then the linked
// stages, then the configured lengths, then the default. The clamp turns a count of 0 into 1, so a
// stack is never empty, and a count of 20 into 16.
int RoomCount(int level, const LevelProgression* progression) {
    if (IsPlayingMiniGame() || GlobalVariables::Instance().IsSurvivalMode()) return 1;

    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    int count = DefaultRoomCount;
    if (hub.brassfoldMaster.isEnabled && hub.brassfoldMaster.isProgressionRework)
        count = hub.brassfoldMaster.levelStepCount;
    else if (progression && progression->Decides(level))
        count = int(progression->GetLevelStages(level - 1).size());
    else if (!hub.quickWinsV1.LevelsRoomsLength.empty())
        count = hub.quickWinsV1.GetLevelsRoomsLength(Loaded(level) - 1);
    return Clamp(count, 1, MostRooms);
}

std::string SurvivalRoom(int level) {
    const GlobalVariables& globals = GlobalVariables::Instance();
    if (!ABTestHandlerSO::Instance().NEW_SURVIVAL) return globals.GetSurvivalLevel(level - 1);
    // The new survival rooms are drawn at random, so building the same level again can give
    // another room.
    return globals.GetSurvivalNewLevel(Random::Shared().Range(0, int(globals.survivalNewLevelPaths.size())));
}

/// Position 1 of the list is the first level; the later ones take their rooms from position 2 on.
std::string ListedRoom(int level, int index, int roomCount) {
    const LevelManager& lists = LevelManager::Instance();
    // With 6 rooms a level, level 2 takes positions 2 to 7 and level 3 starts at 8.
    if (lists.GetLevelBonusLength() == 0) return lists.GetLevelPath(index + (level - 2) * roomCount + 2);

    const QW_PuzzleLevel& puzzles = ABTestHandlerSO::Instance().puzzleLvl;
    const std::vector<int>& slots = puzzles.puzzleLevelRooms;
    const int puzzleCount = int(slots.size());
    // Slots count rooms from 1, hence index + 1. With slots 3 and 6 and a start at level 5, the
    // sixth room of level 6 is slot 1 of the second such level: 1 + 1 * 2 gives bonus 3.
    const auto slot = std::ranges::find(slots, index + 1);
    if (slot != slots.end() && level >= puzzles.startFromLevel)
        return lists.GetLevelBonus(int(slot - slots.begin()) + (level - puzzles.startFromLevel) * puzzleCount);
    // Rooms that puzzles replace do not use up the list: with 6 rooms and 2 puzzles each level
    // moves 4 positions on. The maximum keeps that step from going negative when there are more
    // puzzles than rooms.
    return lists.GetLevelPath(index + std::max(roomCount - puzzleCount, 0) * (level - 2) + 2);
}

/// The room that the progression links to, read now. False when it has no say, or its link leads to no room.
bool AddLinkedRoom(LevelPlan& plan, int level, int index, LevelProgression* progression) {
    if (!progression || !progression->Decides(level) || IsPlayingMiniGame() ||
        GlobalVariables::Instance().IsSurvivalMode())
        return false;
    // The index is zero-based. Replaying level 12 while at level 40 gives 11 if the progression
    // lists level 12, and 39 otherwise.
    const int listed = (progression->Lists(Loaded(level)) ? Loaded(level) : level) - 1;
    const Template<Level> build = progression->GetStageForLevel(listed, index);
    // Nothing has been added to the plan yet, so returning false lets the caller fill this
    // position from a path with both lists still in step.
    if (!build) {
        Log::Error("Stage {} of the progression's level {} leads to no room", index + 1, listed + 1);
        return false;
    }
    plan.rooms.push_back(SUtil::GetCapped(progression->GetLevelStages(listed), index).ResourcePath());
    plan.linked.push_back(build);
    return true;
}

std::string StackedRoom(int level, int index, int roomCount) {
    const GlobalVariables& globals = GlobalVariables::Instance();
    if (IsPlayingMiniGame()) return globals.GetMiniGameLevel(Loaded(level));
    // Survival goes by the current level and ignores a replay, unlike the two other sources.
    if (globals.IsSurvivalMode()) return SurvivalRoom(level);
    return ListedRoom(Loaded(level), index, roomCount);
}

std::string SingleRoom(int level) {
    const GlobalVariables& globals = GlobalVariables::Instance();
    if (globals.IsSurvivalMode()) return globals.GetSurvivalLevel(level - 1);
    return LevelManager::Instance().GetLevelPath(1);
}

}  // namespace

bool IsPlayingMiniGame() {
    return ABTestHandlerSO::Instance().MINIGAMES && GlobalVariables::Instance().IsMiniGameMode();
}

LevelPlan LevelPlan::For(int level, LevelProgression* progression) {
    // Level 1 is stacked only if the progression lists it, and a replay of level 1 gets its single
    // room however far the player has come. A mini-game takes the stacked path even at level 1,
    // with a count of 1.
    const bool isStacked = (level > 1 || (progression && progression->Lists(level))) && ForcedLevel::Get() != 1;
    if (!isStacked && !IsPlayingMiniGame())
        return {.rooms = {SingleRoom(level)}, .linked = {{}}, .isSingleTemplate = true};

    LevelPlan plan;
    const int count = RoomCount(level, progression);
    for (int index = 0; index < count; ++index) {
        if (AddLinkedRoom(plan, level, index, progression)) continue;
        plan.rooms.push_back(StackedRoom(level, index, count));
        plan.linked.emplace_back();
    }
    return plan;
}

}  // namespace Gonflo
