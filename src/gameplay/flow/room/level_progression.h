#pragma once

#include <string>
#include <vector>

#include "engine/core/instantiate.h"
#include "framework/assets/asset_link.h"

namespace Gonflo {

class Level;

struct GameLevel {
    /// A designer's label.
    std::string CustomName;
    /// The rooms, bottom first, by their links. Never empty.
    std::vector<AssetLink> Stages;
};

/// A cohort's own choice of rooms for each level, in place of the level list.
struct LevelProgression {
    /// When 0 or more, every level uses that entry.
    int ForcedLevelIndex = -1;
    /// The chest's value, by the number of chests opened so far.
    std::vector<int> ForcedEndChestNumbers;
    /// Never empty.
    std::vector<GameLevel> Levels;

    /// Reads content/Progressions/<name>.json, whose stages are links: { "name": "02_1", "assetGUID": "..." }. No room
    /// file is read yet. Throws when it is missing or malformed.
    static LevelProgression Load(const std::string& name);

    /// These two count levels from 1.
    bool Lists(int level) const { return level <= int(Levels.size()); }
    bool Decides(int level) const { return Lists(level) || ForcedLevelIndex >= 0; }

    /// These two count levels and stages from 0. The levels repeat, and so does a level's last stage.
    std::vector<AssetLink>& GetLevelStages(int levelNumber);
    const std::vector<AssetLink>& GetLevelStages(int levelNumber) const;
    /// The room that the stage links to, read from its file the first time it is asked for. Empty when the link leads
    /// to no room.
    Engine::Template<Level> GetStageForLevel(int levelNumber, int stageNumber);
};

}  // namespace Gonflo
