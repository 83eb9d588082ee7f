#pragma once

#include "engine/core/core.h"
#include "gameplay/locks/lock_material.h"

namespace Engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Gonflo {

/// One link of a rope.
class RopePart : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> renderer;
    Engine::Ref<Engine::Rigidbody2D> rb;

    /// A link that runs from one point of its parent to the other.
    static RopePart& Build(Engine::Object& root, Engine::Vec2 from, Engine::Vec2 to);

    void UpdateMaterial(const LockMaterial& material);

private:
    void Start() override;
};

}  // namespace Gonflo
