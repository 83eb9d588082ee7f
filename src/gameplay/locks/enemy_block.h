#pragma once

#include "gameplay/locks/rope_base.h"

namespace Engine {
class Collider2D;
class Renderer;
}  // namespace Engine

namespace Gonflo {

/// A numbered block that balloons drain into until it vanishes.
class EnemyBlock : public RopeBase {
public:
    float speedCoef = 4;

    static EnemyBlock& Build(Engine::Object& root, int value, Engine::Vec2 size = {1.6f, 1.6f});

    /// The first of each under the block; null for none.
    Engine::Collider2D* GetCollider2D();
    Engine::Renderer* GetRenderer();
    /// Travels for one frame at that velocity.
    void Move(Engine::Vec3 offset);
    void BreakRope() override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Collider2D> collider2D;
    Engine::Ref<Engine::Renderer> renderer;
};

}  // namespace Gonflo
