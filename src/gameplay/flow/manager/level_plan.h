#pragma once

#include <string>
#include <vector>

#include "engine/core/instantiate.h"

namespace Gonflo {

class Level;
struct LevelProgression;

/// Which rooms make up the level that is about to be built, by the game mode, the cohort and the level list.
struct LevelPlan {
    /// Paths, bottom first. Never empty.
    std::vector<std::string> rooms;
    /// For each room, the template that a progression's link gave; empty where the room is built from its path.
    std::vector<Engine::Template<Level>> linked;
    /// The first level is one room that keeps the values it was authored with.
    bool isSingleTemplate = false;

    /// `level` is the current level, even while an older one is replayed. `progression` may be null; the rooms of the
    /// level are read through its links.
    static LevelPlan For(int level, LevelProgression* progression);
};

/// Whether mini-games are on and one is being played.
bool IsPlayingMiniGame();

}  // namespace Gonflo
