#pragma once

#include "minigames/stacking/climbing_game.h"

namespace Gonflo {

/// Marks a floor of the tower, from the middle of its top.
class PlatformFloorJump : public Engine::Component {};

/// The balloon runs from wall to wall by itself, and a tap makes it jump to the floor above.
class MiniGameFloorJump : public ClimbingGame {
public:
    static constexpr float SpeedX = 5;
    static constexpr float JumpForce = 31;
    static constexpr float GravityScale = -10;
    /// From the middle of the tower to its walls.
    static constexpr float HalfWidth = 4.5f;

private:
    void Build() override;
    void Start() override;
    void FixedUpdate() override;
    void OnFingerLanded(const Engine::Gesture&) override;
    void OnFingerDown(const Engine::Gesture&) override;
    void Step() override;
    void OnRevived() override;

    void AddTower();
    void FollowWithCamera();
    void Land(const Engine::Collider2D& ground);
    void Jump();

    /// The highest floor reached, on which the camera centres.
    Engine::Ref<PlatformFloorJump> currentFloorPlatform;
    float cameraAnchorX = 0;
    /// It has touched a floor since its last jump.
    bool grounded = false;
    /// While it is above 0, a tap that came too early still counts on landing.
    float preFingerDownTimer = 0;
};

}  // namespace Gonflo
