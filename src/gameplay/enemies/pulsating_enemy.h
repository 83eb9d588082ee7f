#pragma once

#include "gameplay/enemies/enemy.h"

namespace Engine {
class TweenPlayer;
}

namespace Gonflo {

/// An enemy that swells and shrinks, except while it is frozen.
class PulsatingEnemy : public Enemy {
public:
    /// It swells to `peak` times its size in `seconds`, and back.
    static PulsatingEnemy& Build(Engine::Object& root, float peak = 2, float seconds = 1);

    void PauseEnemy(bool paused, bool withFX) override;

private:
    Engine::Ref<Engine::TweenPlayer> animation;
};

}  // namespace Gonflo
