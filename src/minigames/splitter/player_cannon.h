#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Engine {
class Rigidbody2D;
}

namespace Gonflo {

class DragMarker;
class MiniGameSplitter;

/// The splitter's cannon, a body that rolls along the floor after a marker that the finger drags. A balloon that
/// touches it loses the game.
class PlayerCannon : public Engine::Component, public Engine::ContactListener {
public:
    /// The part that a balloon must not touch: wheels, body and barrel, as a capsule about a segment over its origin.
    /// In world units, as the other sizes here.
    static constexpr float HitRadius = 0.45f;
    static constexpr float HitBottom = -0.25f;
    static constexpr float HitTop = 0.25f;
    /// Its scale: half of it is the radius with which it meets the walls, which takes in the wheels.
    static constexpr float Scale = 1.4f;
    /// Its origin above the floor, where that circle clears the floor.
    static constexpr float RestHeight = 0.75f;
    /// A wall that stops it takes it this far in, as a hand pressing it there would.
    static constexpr float IntoWall = 0.1f;
    /// How far from the middle the side walls let it go.
    static constexpr float Reach = 3.9f;
    static constexpr float BulletSpeed = 10;

    static PlayerCannon& Build(Engine::Object& root, MiniGameSplitter& game);
    /// How far a ball of that radius is from touching a cannon at `cannon`; below 0 when it touches.
    static float Clearance(Engine::Vec2 cannon, Engine::Vec2 centre, float radius);

    /// Free to roll, or held still where it is.
    void SetFree(bool free);
    /// Sets off to be under `marker` after the next fixed step, unless a wall is in the way. Then it stops there, and
    /// the marker is drawn back to it.
    void Chase(DragMarker& marker);
    /// When it has dropped off the screen, puts it back on the floor in the middle, with the marker over it.
    void Recover(DragMarker& marker);
    /// Turns the wheels by the way that it has rolled since the last call.
    void MoveWheels();
    void Stop();
    /// Fires straight up.
    void SpawnBullet();

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    Engine::Ref<MiniGameSplitter> miniGameSplitter;
    Engine::Ref<Engine::Rigidbody2D> body;
    Engine::Ref<Engine::Object> barrel;
    std::vector<Engine::Ref<Engine::Object>> wheels;
    float savedX = 0;
    float wheelAngle = 0;
};

}  // namespace Gonflo
