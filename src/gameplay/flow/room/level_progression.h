#pragma once

#include <string>
#include <vector>

namespace Gonflo {

struct GameLevel {
    /// Room paths, bottom first. Never empty.
    std::vector<std::string> Stages;
};

/// A cohort's own choice of rooms for each level, in place of the level list.
struct LevelProgression {
    /// When 0 or more, every level uses that entry.
    int ForcedLevelIndex = -1;
    /// The chest's value, by the number of chests opened so far.
    std::vector<int> ForcedEndChestNumbers;
    /// Never empty.
    std::vector<GameLevel> Levels;

    /// Reads content/Progressions/<name>.json. Throws when it is missing or malformed.
    static LevelProgression Load(const std::string& name);

    /// These two count levels from 1.
    bool Lists(int level) const { return level <= int(Levels.size()); }
    bool Decides(int level) const { return Lists(level) || ForcedLevelIndex >= 0; }

    /// These two count levels and stages from 0. The levels repeat, and so does a level's last stage.
    const std::vector<std::string>& GetLevelStages(int levelNumber) const;
    const std::string& GetStageForLevel(int levelNumber, int stageNumber) const;
};

}  // namespace Gonflo
