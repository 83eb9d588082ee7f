/*
 * Reads the level lists once at construction, selects one by name, and maps a room position to a
 * path in the selected list. Tutorial rooms come first, and the ordinary rooms follow and repeat.
 */
#include "startup/config/level_manager.h"

#include "engine/storage/resources.h"
#include "startup/config/wrapping.h"

using namespace Engine;

namespace Gonflo {
namespace {

LevelList ReadList(const Json& entry) {
    entry.AllowOnly({"name", "moves", "tutorials", "rooms", "bonusRooms"});
    LevelList list;
    list.name = entry["name"].As<std::string>();
    entry.ReadInto("moves", list.numberOfMoves);
    entry.ReadInto("tutorials", list.tutoLevelsPath);
    entry.ReadInto("rooms", list.levelsPath);
    entry.ReadInto("bonusRooms", list.bonusLevelsPath);
    return list;
}

}  // namespace

LevelManager::LevelManager() {
    const Json table = Resources::LoadJson("tables/level_lists.json");
    for (const Json& entry : table.Items()) levelLists.push_back(ReadList(entry));
    // Both the default index and the fallback below rely on entry 0 being there.
    if (levelLists.empty()) table.Fail("there must be at least one level list");
}

void LevelManager::INIT_LEVEL_MANAGER(std::string_view levelListName) {
    const auto found = std::ranges::find(levelLists, levelListName, &LevelList::name);
    if (found == levelLists.end())
        Log::Warning("Configuration: there is no level list {}, so {} is played", levelListName, levelLists[0].name);
    levelListIndex = found == levelLists.end() ? 0 : found - levelLists.begin();
    // Set even when the name was not found, so that a wrong name cannot keep SceneRouter waiting.
    isInit = true;
}

std::string LevelManager::GetLevelPath(int position) const {
    if (position <= 0) return {};
    const LevelList& list = SelectedList();
    // Turned off, tutorials count as none, and position 1 is the first ordinary room.
    const int tutorials = tutoLevel ? int(list.tutoLevelsPath.size()) : 0;
    if (position <= tutorials) return list.tutoLevelsPath[position - 1];
    // With no ordinary rooms, the last tutorial room repeats.
    if (list.levelsPath.empty() && tutorials > 0) return list.tutoLevelsPath.back();
    // With 3 tutorials and 10 rooms, position 4 is index 0, and position 14 is index 10, which
    // wraps to the first room again.
    return WrappedEntry(list.levelsPath, position - tutorials - 1);
}

std::string LevelManager::GetLevelBonus(int index) const {
    return WrappedEntry(SelectedList().bonusLevelsPath, index);
}

}  // namespace Gonflo
