/*
 * Collects the enemy blocks and boxes found under its object once, at construction, and later
 * answers from those lists.
 */
#include "minigames/base/portion.h"

#include "gameplay/enemies/enemy_box.h"
#include "gameplay/locks/enemy_block.h"

using namespace Engine;

namespace Gonflo {

Portion::Portion(Vec2 next) : next(next) {
    for (EnemyBlock* block : object.GetAllInChildren<EnemyBlock>()) enemyBlocks.emplace_back(block);
    for (EnemyBox* box : object.GetAllInChildren<EnemyBox>()) enemyBoxes.emplace_back(box);
}

// False as well when no block was gathered; boxes don't count.
bool Portion::IsEnemyAlive() const {
    return std::ranges::any_of(enemyBlocks, [](const EnemyBlock* block) { return block->value > 0; });
}

}  // namespace Gonflo
