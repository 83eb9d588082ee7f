#pragma once

#include "engine/tween/tween.h"
#include "minigames/stacking/climbing_game.h"
#include "minigames/zig_zag/snake.h"

namespace Engine {
class TrailRenderer;
}

namespace Gonflo {

/// Where the balloon starts again after a hit, and which way it then flies.
class ZigZagCheckPoint : public Engine::Component {
public:
    enum class CHECKPOINT_DIRECTION { RIGHT, LEFT };

    CHECKPOINT_DIRECTION direction = CHECKPOINT_DIRECTION::RIGHT;
};

/// The balloon flies up on a slant, and each tap flips the slant. The balloons that it picks up are spare lives.
class MiniGameZigZag : public ClimbingGame {
public:
    /// Sideways and upwards, in units a second.
    static constexpr Engine::Vec2 FullSpeed{5, 10};
    /// From the middle of the shaft to its walls.
    static constexpr float HalfWidth = 5;

    bool IsMovingRight() const { return moveRight; }
    int SpareLives() const { return snake.Length(); }

    void OnHazardHit() override;

private:
    void Build() override;
    void Update() override;
    void FixedUpdate() override;
    void OnStart() override;
    void OnFingerLanded(const Engine::Gesture&) override;
    void Step() override;
    void OnRevived() override;
    bool IsNeeded(const Portion& portion, float cameraHeight) const override;

    void AddLife(PlayerBalloon& balloon);
    void TakeOff(Engine::Vec2 from);
    /// In the portion that the balloon is in: the nearest below it, or else the first. Null for none.
    const ZigZagCheckPoint* LastCheckPoint() const;

    Snake snake;
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Tween ramp;
    float speedRatio = 0;
    bool moveRight = false;
};

}  // namespace Gonflo
