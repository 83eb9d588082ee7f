#pragma once

#include "gameplay/balloons/balloon.h"
#include "minigames/base/mini_game_level.h"

namespace Gonflo {

class DragMarker;
class PlayerCannon;
class SpawnBalloons;

/// Numbered balloons bounce over a cannon. Each hit takes one off; at 0 a balloon splits in two of half its worth.
class MiniGameSplitter : public MiniGameLevel {
public:
    /// Gravity points up.
    static constexpr float GravityScale = -0.5f;
    static constexpr float SpeedX = 2;

    struct Target {
        BalloonHandle balloon;
        int startValue;
    };

    /// The upward speed at which the floor sends a balloon of that colour off.
    static float BounceForce(int colorId);

    const std::vector<Target>& Targets() const { return targets; }
    const PlayerCannon& Cannon() const { return *playerCannon; }

    void OnBulletCollision(Balloon& balloon);
    /// That balloon has touched the cannon.
    void DoSplitterGameOver(Balloon& balloon);

private:
    void Build() override;
    void Start() override;
    void FixedUpdate() override;
    void OnStart() override;
    void OnFingerDown(const Engine::Gesture& gesture) override;
    void OnFingerUp(const Engine::Gesture&) override { firing = false; }
    void OnWon() override;
    void OnRevived() override;

    void PrepareWalls();
    Balloon& AddTarget(Engine::Vec3 position, int value);
    void Split(const Target& target);

    Engine::Ref<SpawnBalloons> balloonSpawner;
    Engine::Ref<PlayerCannon> playerCannon;
    /// The point that the finger drags, and the cannon rolls to.
    Engine::Ref<DragMarker> fakeCannon;
    std::vector<Target> targets;
    bool firing = false;
    float nextShotTime = 0;
};

}  // namespace Gonflo
