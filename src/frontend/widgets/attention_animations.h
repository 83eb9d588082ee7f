#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

// Movements that draw the eye to their object each time it is enabled.
namespace Gonflo {

/// One quick squeeze.
class IncrementalAnimation : public Engine::Component {
public:
    /// Off, it starts from a scale of 1.
    bool useInitialScale = false;

private:
    void Awake() override { localScale = transform.LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

    Engine::Vec3 localScale{1};
};

/// Base of the endless movements, which start over from where the object woke.
class LoopingMove : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    virtual Engine::Tween Move() = 0;

    std::optional<Engine::Vec2> restPosition;
};

/// Sweeps to the right.
class ShineAnimation : public LoopingMove {
    Engine::Tween Move() override;
};

/// Bobs down and up.
class UpgradeAnimation : public LoopingMove {
    Engine::Tween Move() override;
};

}  // namespace Gonflo
