#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/utility/so_singleton.h"

namespace Gonflo {

/// Room paths in play order.
struct LevelList {
    std::string name;
    /// The base moves of level 1, 2 and so on.
    std::vector<int> numberOfMoves;
    std::vector<std::string> tutoLevelsPath;
    /// These follow the tutorial rooms and repeat for ever.
    std::vector<std::string> levelsPath;
    std::vector<std::string> bonusLevelsPath;
};

/// Holds the lists of content/tables/level_lists.json and says which room comes where in the selected one.
/// An empty path means that there is no such room.
class LevelManager : public Framework::SOSingleton<LevelManager> {
public:
    /// Never empty.
    std::vector<LevelList> levelLists;
    /// Off, the tutorial rooms are skipped.
    bool tutoLevel = true;

    LevelManager();

    /// Selects the list of that name, or the first when there is none.
    void INIT_LEVEL_MANAGER(std::string_view levelListName);
    /// Whether a list has been selected. Until then the first one answers.
    bool IsInit() const { return isInit; }
    const LevelList& SelectedList() const { return levelLists.at(levelListIndex); }

    /// `position` counts rooms, not levels, from 1.
    std::string GetLevelPath(int position) const;
    /// `index` wraps around the bonus rooms.
    std::string GetLevelBonus(int index) const;
    int GetLevelBonusLength() const { return int(SelectedList().bonusLevelsPath.size()); }
    const std::vector<int>& GetNumberOfMoves() const { return SelectedList().numberOfMoves; }

private:
    std::size_t levelListIndex = 0;
    bool isInit = false;
};

}  // namespace Gonflo
