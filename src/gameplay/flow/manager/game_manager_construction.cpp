/*
 * Builds the level that is about to be played: InstantiateLevel settles the game mode, loads the
 * optional custom progression, makes a LevelPlan and spawns its rooms one above another, each
 * scaled by LevelZoomCoef against the one below. Order matters, since spawning fills levels, which
 * the end room, the enemy limits and the hard room read afterwards. The end room hangs on the last
 * room and has its bars and chest retuned from the level number and the progression.
 * MakeCurrentLevelHard and InitNumberOfMove are separate steps that adjust one middle room and the
 * move counter.
 */
#include "economy/upgrades/incremental_config.h"
#include "engine/core/instantiate.h"
#include "engine/render/renderer.h"
#include "engine/storage/prefs.h"
#include "framework/events/game_events.h"
#include "framework/injection/auto_injector.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/hud/incremental_ui.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/manager/level_plan.h"
#include "gameplay/flow/manager/lock_values.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/room/level_progression.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/locks/rope_bar.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/locks/ropes/rope.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/rooms/room_loader.h"
#include "gameplay/surfaces/game_background.h"
#include "progression/survival/survival_mode_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/config/level_manager.h"
#include "startup/telemetry/game_stats.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// A room's floor sits on top of the walls below, and its pieces start at scale 1 before it grows.
constexpr float RoomOverlap = 0.25f;
// Taken off the z step between two rooms, so that each starts slightly short of a full room depth
// from the last.
constexpr float DepthOverlap = 0.004f;
constexpr float GrowDelay = 1.f / 60;

// Every 22 levels move on to the next entry of the cap lists: levels 1 to 22 give index 0, and
// level 23 gives (23 - 1) / 22 = 1.
constexpr int LevelsPerEnemyCap = 22;
constexpr int DefaultMoves = 10;

constexpr int BarValueFactor = 5;
constexpr int FirstLevelDrain = 2;
constexpr int BarDrain = 4;
constexpr int ProgressionBarDrain = 10;
constexpr int ProgressionChestDrain = 30;
constexpr int ForcedChestDrain = 20;

// Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the whole path is kept;
// "rooms/a/Hall" gives "Hall".
std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

/// With a way into the mini-games inside the level, one is played only when it was asked for by number.
void LeaveStaleMiniGameMode() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    GlobalVariables& globals = GlobalVariables::Instance();
    if (globals.IsMiniGameMode() && !ForcedLevel::IsSet() &&
        (hub.MINIGAMES_BUTTON_INGAME || hub.miniGamesBadgeInGame.ACTIVATED()))
        globals.gameMode = EGameMode::NORMAL_MODE;
}

// Null means that the plan is made without a progression: no name is configured, the mode is not
// the normal one, or loading threw a runtime_error. Other exceptions pass through.
std::shared_ptr<LevelProgression> LoadCustomProgression() {
    const std::string& name = ABTestHandlerSO::Instance().CUSTOM_PROGRESSION_NAME;
    if (name.empty() || !GlobalVariables::Instance().IsNormalMode()) return nullptr;
    try {
        return std::make_shared<LevelProgression>(LevelProgression::Load(name));
    } catch (const std::runtime_error& failure) {
        // The name is remote: a wrong one falls back on the level list.
        Log::Error("{}", failure.what());
        return nullptr;
    }
}

/// Negative for no cap.
int EnemyCap(int roomIndex) {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    // The hard-level override comes before the lists and ignores the room index.
    if (hub.HARDER_LEVEL_SMT && hub.HARDER_LEVEL_OVERRIDE_ENNEMY_CAP && GameManager::IsLoadedLevelHard())
        return hub.HARDER_LEVEL_MAX_ENNEMY;
    const auto& caps = roomIndex == 0 ? hub.CUSTOM_MAX_ENEMY_FIRST_PORTION : hub.CUSTOM_MAX_ENEMY_OTHER_PORTIONS;
    return caps.empty() ? -1 : SUtil::GetCapped(caps, (CurrentLevel::Get() - 1) / LevelsPerEnemyCap);
}

bool IsMiniGame(const Level& room) {
    return IsPlayingMiniGame() && room.isMiniGame;
}

// Level 1 keeps its own drain even when the progression lists it. A bar of 20 on level 8 becomes
// 100 and drains at 4, or at 10 if listed; on level 1 it drains at 2, and stays 20 unless listed.
void TuneBars(const Object& endRoom, int level, bool isListedByProgression) {
    for (RopeBar* bar : endRoom.GetAllInChildren<RopeBar>()) {
        if (level > 1 || isListedByProgression) bar->value *= BarValueFactor;
        bar->decreaseSpeed = level == 1 ? FirstLevelDrain : isListedByProgression ? ProgressionBarDrain : BarDrain;
    }
}

void TuneChest(RopeEndChest& chest, int level, const LevelProgression& progression) {
    if (level < int(progression.Levels.size())) chest.decreaseSpeed = ProgressionChestDrain;
    // The count of opened chests picks the forced value: with three entries, a count of 2 takes
    // the last one and a count of 3 forces nothing.
    const std::size_t opened = Prefs::GetInt(RopeEndChest::OpenedCountKey);
    if (opened < progression.ForcedEndChestNumbers.size())
        chest.SetForcedValueAndSpeed(progression.ForcedEndChestNumbers[opened], ForcedChestDrain);
}

}  // namespace

void GameManager::InstantiateLevel() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const int level = CurrentLevel::Get();
    Framework::Events().showUIBonusBandeauEvent.Raise(false);
    // Must run before the progression is loaded: a leftover mini-game mode would make
    // LoadCustomProgression return null.
    LeaveStaleMiniGameMode();
    customProgression = LoadCustomProgression();

    const LevelPlan plan = LevelPlan::For(level, customProgression.get());
    if (plan.isSingleTemplate) {
        SpawnRoom(plan.rooms.front(), {}, plan.linked.front());
    } else {
        // The loss count decides when a skip is offered at game over, so these modes start from
        // none.
        if (IsPlayingMiniGame() || GlobalVariables::Instance().IsSurvivalMode()) GameOverCount() = 0;
        if (IncrementalUI* upgrades = IncrementalUI::Instance(); upgrades && IsPlayingMiniGame())
            upgrades->DisableRoot();
        SpawnAllPortions(plan);
    }
    // Both this and SpawnEndRoom need at least one room in levels, so they come after the
    // spawning.
    currentGameLevel = levels.front();
    if (!IsMiniGame(*currentGameLevel)) SpawnEndRoom(level);

    const bool isChurnLevel = std::ranges::count(hub.fixChurnLevels.LevelIndexes(), level) > 0;
    // Covers the rooms of either branch, so the churn limit of 1 also reaches the last room, which
    // SpawnAllPortions leaves uncapped.
    for (Level* room : levels) {
        if (room->isBonusLevel && hub.hardLvls.disableEnemiesOnPuzzleRooms) room->DisableAllEnemies();
        if (isChurnLevel) room->CapEnemies(1);
    }
}

// A template linked in the plan is used when there is one; otherwise RoomLoader builds the room
// from its path. The new object becomes a sibling of the manager's own.
Level& GameManager::SpawnRoom(const std::string& path, Vec3 position, const Template<Level>& linked) {
    return Instantiate(NameOf(path), object.Parent(), [&](Object& root) -> Level& {
        // The scene's installer has woken before the rooms are built, and their pieces hear signals.
        root.Add<Framework::AutoInjector>();
        root.transform.SetLocalPosition(position);
        Level& room = linked ? linked(root) : RoomLoader::BuildRoom(root, path);
        // Only the first room added finds levels empty, so the test has to stay ahead of
        // emplace_back.
        room.startEnemiesAtStart = levels.empty();
        levels.emplace_back(room);
        return room;
    });
}

void GameManager::SpawnAllPortions(const LevelPlan& plan) {
    const GlobalVariables& globals = GlobalVariables::Instance();
    const int count = int(plan.rooms.size());
    std::vector<RopeBase*> locks;
    Vec3 position;
    float scale = 1;

    for (int index = 0; index < count; ++index) {
        Level& room = SpawnRoom(plan.rooms[index], position, plan.linked[index]);
        const bool isLast = index == count - 1;
        if (!isLast) room.CapEnemies(EnemyCap(index));

        Rope* rope = room.object.GetInChildren<Rope>();
        // Lowered inside the loop, ahead of Accumulate, which works on the locks gathered here.
        if (index == 0 && globals.IsNormalMode() && rope && rope->value > LockValues::FirstLockCap)
            rope->Init(LockValues::FirstLockCap);
        if (RopeBase* lock = room.FirstLock(); lock && !IsMiniGame(room) && !globals.IsSurvivalMode()) {
            locks.push_back(lock);
            if (CurrentLevel::Get() > 1) lock->UpdateMaterial(isLast);
        }

        if (Object* floor = room.Floor(); floor && index > 0) floor->SetActive(false);
        if (index % 2 == 1 && room.background && room.background->bg)
            room.background->bg->SetMaterial(globals.ground2Mat);
        // Rooms before the replay point are still built, since the position and scale of the later
        // ones are summed up from them.
        if (index < globals.replaySubSectionIndex) room.object.SetActive(false);
        // The scale is captured by value because the loop changes it before the delayed call runs;
        // the call is tied to the room whose reference it holds.
        CallAfter(
            room, GrowDelay, [&room, scale] { room.transform.SetLocalScale(scale); }, TimeBase::Unscaled);

        // Positions are room centres, so each step adds half of both neighbours' heights, the
        // upper one less the overlap. Were Height 20 and LevelZoomCoef 2, the second room would
        // lie at (20 - 0.25) * 2 / 2 + 20 * 1 / 2 = 29.75.
        const float nextScale = scale * LevelZoomCoef;
        position.y += (RoomLayout::Height - RoomOverlap) * nextScale / 2 + RoomLayout::Height * scale / 2;
        position.z += RoomLayout::Depth * nextScale - DepthOverlap;
        scale = nextScale;
    }
    if (globals.IsNormalMode()) LockValues::Accumulate(locks);
}

// Level numbers start at 1 and the lookup takes one less. An empty path leaves levelEnd unset, and
// the level is then won without an end room.
void GameManager::SpawnEndRoom(int levelNumber) {
    const std::string path = GlobalVariables::Instance().GetLevelEndChest(levelNumber - 1);
    if (path.empty()) return;

    levelEnd = Instantiate(NameOf(path), &levels.back()->object, [&](Object& root) -> LevelEnd& {
        root.Add<Framework::AutoInjector>();
        // The end room is a child of the last room, so one height in that room's own space puts it
        // right above, whatever the room's scale.
        root.transform.SetLocalPosition({0, RoomLayout::Height, 0});
        return RoomLoader::BuildEndRoom(root, path);
    });
    TuneBars(levelEnd->object, levelNumber, customProgression && customProgression->Lists(levelNumber));
    if (RopeEndChest* chest = EndChest(); chest && customProgression)
        TuneChest(*chest, levelNumber, *customProgression);
}

void GameManager::MakeCurrentLevelHard() {
    // The hard room lies between the first and the top one, so a level of fewer than three rooms has none.
    if (GetRoomsCount() < 3 || !IsLoadedLevelHard()) return;

    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    // Seeding with the level picks the same room each time for the same number of rooms: level 10
    // gives 10 * 55 + 30525 = 31075.
    if (!hub.HARDER_LEVEL_USE_REAL_RANDOM) Random::Shared().Seed(std::uint64_t(CurrentLevel::Get()) * 55 + 30525);
    // The upper bound is left out: with five rooms the index is 1, 2 or 3.
    Level& room = *SUtil::Get(levels, Random::Shared().Range(1, GetRoomsCount() - 1));
    Rope* rope = room.object.GetInChildren<Rope>();
    // Without a rope the room is neither marked nor capped, and the level goes without a hard
    // room.
    if (!rope) return;

    rope->Init(LockValues::ForHardRoom(rope->value));
    room.isHarderLevel = true;
    room.CapEnemies(hub.HARDER_LEVEL_MAX_ENNEMY_ON_HARDER_PORTION);
}

void GameManager::InitNumberOfMove() {
    CanvasMove* counter = CanvasMove::Instance();
    if (!counter) return;

    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const std::vector<int>& table = LevelManager::Instance().GetNumberOfMoves();
    const int level = GetLoadedLevel();
    // Levels outside the table, such as 31 in a table of 30, get 10 moves.
    const int base = level >= 1 && level <= int(table.size()) ? table[level - 1] : DefaultMoves;
    int moves = RoundToInt(hub.quickWinsV1.NumberOfMovesFactor * float(base));
    int extra = MovesIncrementalConfig().CurrentLevel();
    // A survival round brings its own number, which replaces both the table's moves and the
    // upgrade's extra ones.
    if (SurvivalModeManager::IsPlayingRound()) {
        moves = SurvivalModeManager::Instance()->RoundInfo().NbMove;
        extra = 0;
    }

    // Scales a survival round's moves too, but not the extra ones, which are added last. A base of
    // 20 with a factor of 0.5 gives 10, a difficulty factor of 1.5 makes it 15, and 3 extra moves
    // bring the counter to 18.
    if (const MovesDifficultyTest& difficulty = hub.movesDifficulty; difficulty.isEnabled) {
        const float factor = IsChokePoint() ? difficulty.movesOnLevelFactorChoke : difficulty.movesOnLevelFactor;
        moves = RoundToInt(factor * float(moves));
    }
    // The two figures are reported apart, and before the minimum of 1 is applied.
    GameStats::OnInitMoves(moves);
    GameStats::OnIncrementalMovesGet(extra);
    // Without a move the level could be neither played nor lost.
    counter->Init(std::max(SaturatingAdd(moves, extra), 1), true, false);
    if (TopBorderHandler* bar = TopBorderHandler::Instance()) bar->SetTimerWithLevel();
}

}  // namespace Gonflo
