#pragma once

#include "minigames/stacking/climbing_game.h"

namespace Gonflo {

class DragMarker;

/// The balloon bounces up from platform to platform, and a drag steers it sideways.
class MiniGameSpringJump : public ClimbingGame {
public:
    static constexpr float BounceSpeed = 20;
    static constexpr float GravityScale = -4;

private:
    void Build() override;
    void OnStart() override;
    void OnFingerDown(const Engine::Gesture& gesture) override;
    void Step() override;
    void OnRevived() override;

    void Steer();
    void BounceOffGround();

    Engine::Ref<DragMarker> marker;
};

}  // namespace Gonflo
