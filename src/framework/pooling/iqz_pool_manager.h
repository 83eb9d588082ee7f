#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Base of a manager that keeps pools under its object, at the world's origin and across scene loads.
class IQZPoolManager : public Engine::Component {
public:
    virtual void WakeUp() {
        object.MakePersistent();
        transform.SetPosition(Engine::Vec3(0));
        transform.SetEulerAngles(Engine::Vec3(0));
        transform.SetLocalScale(1);
    }
    virtual void DespawnAll() {}
    virtual void Despawn(Engine::Transform&) {}

private:
    void Awake() override { WakeUp(); }
};

}  // namespace Gonflo
