#pragma once

#include <string>
#include <vector>

namespace Gonflo {

struct LevelProgression;

/// Which rooms make up the level that is about to be built, by the game mode, the cohort and the level list.
struct LevelPlan {
    /// Paths, bottom first. Never empty.
    std::vector<std::string> rooms;
    /// The first level is one room that keeps the values it was authored with.
    bool isSingleTemplate = false;

    /// `level` is the current level, even while an older one is replayed. `progression` may be null.
    static LevelPlan For(int level, const LevelProgression* progression);
};

/// Whether mini-games are on and one is being played.
bool IsPlayingMiniGame();

}  // namespace Gonflo
