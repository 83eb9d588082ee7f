#include "startup/config/global_variables.h"

#include "engine/storage/resources.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/wrapping.h"

using namespace Engine;

namespace Gonflo {

GlobalVariables::GlobalVariables() {
    const Json table = Resources::LoadJson("tables/special_rooms.json");
    table.AllowOnly({"miniGames", "bonusMiniGames", "endChests", "survival", "newSurvival"});
    miniGamesOrderDefault = miniGamesOrderAtRuntime = table["miniGames"].As<Names>();
    bonusMiniGames = table["bonusMiniGames"].As<Names>();
    levelEndChestPaths = table["endChests"].As<Names>();
    survivalLevelPaths = table["survival"].As<Names>();
    survivalNewLevelPaths = table["newSurvival"].As<Names>();
    MakeMaterials();
}

void GlobalVariables::INIT() {
    gameMode = EGameMode::NORMAL_MODE;
    returnToMiniGameMenu = -1;
    replaySubSectionIndex = 0;
}

void GlobalVariables::OrderMiniGames(const Names& remoteOrder) {
    miniGamesOrderAtRuntime = remoteOrder;
    for (std::size_t slot = remoteOrder.size(); slot < miniGamesOrderDefault.size(); ++slot)
        miniGamesOrderAtRuntime.push_back(miniGamesOrderDefault[slot]);
}

std::string GlobalVariables::GetMiniGameName(int levelIndex) const {
    if (inBonusLevel) return WrappedEntry(bonusMiniGames, levelIndex);
    if (miniGamesOrderAtRuntime.empty()) return {};

    const int ordinal = std::max(levelIndex / ABTestHandlerSO::Instance().miniGameFreqOnSagaMap, 1);
    const int slot = (ordinal - 1) % MiniGameLevelsLength();
    const std::string& name = miniGamesOrderAtRuntime[slot];
    const bool exists = std::ranges::count(miniGamesOrderDefault, name) > 0;
    return exists ? name : WrappedEntry(miniGamesOrderDefault, slot);
}

std::string GlobalVariables::GetMiniGameLevel(int levelIndex) const {
    const std::string name = GetMiniGameName(levelIndex);
    return name.empty() ? name : AllMiniGameLevelsFolder + (MiniGamesPathPrefix + name);
}

std::string GlobalVariables::GetSurvivalLevel(int index) const {
    return WrappedEntry(survivalLevelPaths, index);
}

std::string GlobalVariables::GetSurvivalNewLevel(int index) const {
    return WrappedEntry(survivalNewLevelPaths, index);
}

std::string GlobalVariables::GetLevelEndChest(int index) const {
    return WrappedEntry(levelEndChestPaths, index);
}

}  // namespace Gonflo
