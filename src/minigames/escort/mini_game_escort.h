#pragma once

#include "minigames/stacking/climbing_game.h"

namespace Gonflo {

class DragMarker;

/// The balloon rises by itself, and the player drags a steel shield to push the obstacles out of its way.
class MiniGameEscort : public ClimbingGame {
public:
    Engine::Ref<Engine::Rigidbody2D> shield;

private:
    void Build() override;
    void Start() override;
    void OnStart() override;
    void OnFingerDown(const Engine::Gesture& gesture) override;
    void Step() override;
    void OnLost() override;
    void OnRevived() override;
    Engine::Transform& Climber() const override { return frame->transform; }
    Engine::Object& Steered() const override;

    void AddShield();

    /// Carries the balloon and the marker up, and the camera follows it.
    Engine::Ref<Engine::Object> frame;
    Engine::Ref<DragMarker> marker;
};

}  // namespace Gonflo
