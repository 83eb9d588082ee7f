#pragma once

#include "engine/core/core.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Gonflo {

/// A loose obstacle of a mini-game, which can be stopped and set going again. It finds its own body and collider.
class EnemyBox : public Engine::Component {
public:
    Engine::Ref<Engine::Rigidbody2D> rigidbody2D;
    Engine::Ref<Engine::Collider2D> collider2D;
    bool active = false;

    void StartEnemyBox();
    virtual void StopEnemyBox();
    virtual void RestartEnemyBox();

protected:
    void Start() override;

private:
    Engine::Vec3 savedPosition;
    Engine::Vec2 savedVelocity;
};

}  // namespace Gonflo
