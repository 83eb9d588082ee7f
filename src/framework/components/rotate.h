#pragma once

#include "engine/core/core.h"

namespace Gonflo {

/// Spins its object about its own axes.
class Rotate : public Engine::Component {
public:
    /// Degrees a second at speed 1.
    Engine::Vec3 eulerAngles;
    float speed;

    explicit Rotate(Engine::Vec3 eulerAngles = {}, float speed = 1) : eulerAngles(eulerAngles), speed(speed) {}

private:
    void Update() override { transform.Rotate(eulerAngles * speed * Engine::Time::Delta()); }
};

/// Swings an object between two turns from the rotation it started with.
class RotateSinus : public Engine::Component {
public:
    /// Radians of the sine a second.
    float speed = 10;
    Engine::Vec3 minRotation{0};
    Engine::Vec3 maxRotation{0, 30, 0};
    Engine::Ref<Engine::Object> target = object;

private:
    void Start() override { initRotation = target->transform.LocalRotation(); }

    void Update() override {
        progress += speed * Engine::Time::Delta();
        const Engine::Vec3 angles = Engine::Lerp(minRotation, maxRotation, 0.5f + 0.5f * std::sin(progress));
        target->transform.SetLocalRotation(Engine::Euler(angles) * initRotation);
    }

    float progress = 0;
    Engine::Quat initRotation;
};

}  // namespace Gonflo
