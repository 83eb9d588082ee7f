#pragma once

#include <deque>

#include "engine/physics/physics_2d.h"
#include "minigames/base/mini_game_level.h"
#include "startup/config/constants.h"

namespace Gonflo {

class BalloonQZ;
class BalloonQZCenter;
class QZPortion;

/// Each tap shoots a ball at a turning wheel, where it sticks as a pin. Place them all without touching another.
class MiniGameQZ : public MiniGameLevel {
public:
    /// Pins are on the first; the hub, the burrs and the balls on the second.
    static constexpr Engine::LayerMask Targets = Engine::LayerMask::Of({LayersInt::ENEMY, LayersInt::BALLOON});

    const QZPortion& GetCurrentPortion() const { return *portion; }

    /// The shot has touched that centre, or a pin when it is null. False when it is to fly on.
    bool OnBulletCollision(BalloonQZ& balloon, BalloonQZCenter* balloonCenter);

private:
    void Build() override;
    void Start() override;
    void OnFingerDown(const Engine::Gesture&) override;
    void OnFingerUp(const Engine::Gesture&) override { touchHasShot = false; }
    void OnRevived() override;

    /// All but balls that a shot would meet on its way up, nearest first.
    static std::vector<Engine::Hit2D> LineOfFire();
    void MakePin(BalloonQZ& balloon);
    void Lose(BalloonQZ& balloon, BalloonQZCenter* enemy);

    Engine::Ref<QZPortion> portion;
    /// The next to be shot comes first.
    std::deque<Engine::Ref<BalloonQZ>> playerBalloonList;
    /// In flight, or where it lost the game.
    Engine::Ref<BalloonQZ> playerBall;
    bool touchHasShot = false;
};

}  // namespace Gonflo
