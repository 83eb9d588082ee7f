#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Engine {
class Rigidbody2D;
}

namespace Gonflo {

/// A piece that a path can steer. It falls out of the room when the level is won.
class PathObject : public Engine::Component, public Engine::ContactListener {
public:
    Engine::Ref<Engine::Rigidbody2D> rigidbody;
    bool active = false;
    /// How far along its path it is.
    float distanceOnCurve = 0;
    /// It pops the balloon being inflated.
    bool dangerousObject = true;
    /// It starts as soon as the camera sets off for its room.
    bool activateBeforeCameraEnd = false;

    /// A harmless slab that shoves balloons aside.
    static PathObject& BuildPlatform(Engine::Object& root, Engine::Vec2 size);

    virtual void StartObject(bool dynamic);
    void OnLevelCompleted(int level, bool win, int score);
    void Fall();

    void OnCollisionEnter(const Engine::Contact2D& contact) override;

protected:
    void Awake() override;
    /// For templates: a heavy body that stays upright, on the wall layer.
    void AddBody();
};

/// A spinning blade.
class Saw : public PathObject {
public:
    static Saw& Build(Engine::Object& root, float radius = 0.7f);
};

}  // namespace Gonflo
