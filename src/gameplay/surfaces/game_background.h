#pragma once

#include "engine/core/core.h"

namespace Engine {
class Renderer;
}

namespace Gonflo {

class Wall;

/// A room's backdrop and floor.
class GameBackground : public Engine::Component {
public:
    /// Ignored in the end room.
    bool hideBackground = false;
    /// The floor. The level flow moves its parent.
    Engine::Ref<Wall> downWall;
    Engine::Ref<Engine::Renderer> bg;

private:
    void Start() override;
};

}  // namespace Gonflo
