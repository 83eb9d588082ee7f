#pragma once

#include "engine/core/core.h"

namespace Gonflo {

class EnemyBlock;
class EnemyBox;

/// The pieces of a board, or one stretch of a stacked level, whose origin is then the middle of its base.
class Portion : public Engine::Component {
public:
    std::vector<Engine::Ref<EnemyBlock>> enemyBlocks;
    std::vector<Engine::Ref<EnemyBox>> enemyBoxes;

    /// Gathers the pieces, so add it after them. The next portion starts `next` from here.
    explicit Portion(Engine::Vec2 next = {});

    float Height() const { return transform.Position().y; }
    /// In the world.
    Engine::Vec2 NextPortionPos() const { return transform.Position2D() + next; }
    /// Whether some block still has a value.
    bool IsEnemyAlive() const;

private:
    Engine::Vec2 next;
};

}  // namespace Gonflo
