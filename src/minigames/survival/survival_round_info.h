#pragma once

#include <vector>

#include "engine/core/instantiate.h"

namespace Gonflo {

class Enemy;

/// What one round of survival asks and gives.
struct SurvivalRoundInfo {
    int RoundIndex = 1;
    int NbEnemy = 1;
    int RopeValue = 50;
    int NbMove = 1;
    /// Each enemy is one of these, at random.
    std::vector<Engine::Template<Enemy>> EnemyPrefabs;
};

}  // namespace Gonflo
