#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

class MiniGameSplitter;

/// The splitter's cannon, which rolls along the floor. A balloon that touches it loses the game.
class PlayerCannon : public Engine::Component, public Engine::ContactListener {
public:
    /// The part that a balloon must not touch: wheels, body and barrel, as a capsule about a segment over its origin.
    static constexpr float HitRadius = 0.45f;
    static constexpr float HitBottom = -0.1f;
    static constexpr float HitTop = 0.4f;
    /// How far from the middle the walls let it go.
    static constexpr float Reach = 3.9f;
    static constexpr float BulletSpeed = 10;

    static PlayerCannon& Build(Engine::Object& root, MiniGameSplitter& game);
    /// How far a ball of that radius is from touching a cannon at `cannon`; below 0 when it touches.
    static float Clearance(Engine::Vec2 cannon, Engine::Vec2 centre, float radius);

    /// Rolls sideways by that much, or as far as the wall.
    void Roll(float distance);
    /// Fires straight up.
    void SpawnBullet();

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    Engine::Ref<MiniGameSplitter> miniGameSplitter;
    Engine::Ref<Engine::Object> barrel;
    std::vector<Engine::Ref<Engine::Object>> wheels;
};

}  // namespace Gonflo
