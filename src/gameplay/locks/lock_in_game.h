#pragma once

#include "engine/core/core.h"
#include "gameplay/locks/lock_material.h"

namespace Engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Gonflo {

/// The padlock on a rope.
class LockInGame : public Engine::Component {
public:
    static constexpr Engine::Vec2 BodySize{2.1f, 1.5f};

    /// The rings by which the rope holds it.
    Engine::Ref<Engine::Object> torusHalf1;
    Engine::Ref<Engine::Object> torusHalf2;
    Engine::Ref<Engine::Object> body;
    Engine::Ref<Engine::Object> particle;
    /// Its default clip is the jolt of a balloon's arrival.
    Engine::Ref<Engine::Animator> bounce;
    Engine::Ref<Engine::SpriteRenderer> metalRenderer;
    Engine::Ref<Engine::WorldText> text;

    static LockInGame& Build(Engine::Object& root);

    void Bounce();
    /// Springs open and tumbles away.
    void DestroyParts();
    void UpdateMaterial(const LockMaterial& material);

private:
    /// Its own, once it is off the rope.
    Engine::Ref<Engine::Rigidbody2D> rigidbody;
    bool opened = false;
};

}  // namespace Gonflo
