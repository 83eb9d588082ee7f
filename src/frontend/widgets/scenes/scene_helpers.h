#pragma once

#include "engine/core/component.h"
#include "framework/utility/global_values.h"

// Small components that each do one thing to their own object.
namespace Gonflo {

/// For what outlives scenes: each scene change ends the object's tweens and gives it back the scale it woke with.
class ResetMenuManagerElementSceneLoaded : public Engine::Component {
private:
    void Awake() override;
    void Restore();

    Engine::Vec3 scale{1};
};

/// Notes where its object stood when the UI root woke.
class SavePositionAwakeAndResetOnEnable : public Engine::Component {
public:
    /// Only the first call counts.
    void INIT();
    Engine::Vec3 LocalPosition() const { return localPosition; }

private:
    Engine::Vec3 localPosition{0};
    bool isInit = false;
};

/// Deactivates its object at the start when a switch is off.
class ImageBubbleActivationLogic : public Engine::Component {
public:
    /// Optional. It belongs to a settings asset.
    const Framework::GlobalBool* activationLogic = nullptr;

private:
    void Start() override;
};

/// Publishes an object in a value that belongs to a settings asset.
class GlobalObjectRegistrar : public Engine::Component {
public:
    GlobalObjectRegistrar(Engine::Object& objectToRegister, Framework::GlobalSceneObject& globalGO)
        : objectToRegister(objectToRegister), globalGO(globalGO) {}

private:
    void Awake() override { globalGO.Set(objectToRegister); }

    Engine::Ref<Engine::Object> objectToRegister;
    Framework::GlobalSceneObject& globalGO;
};

/// Keeps the canvas of audio adverts across scenes. A newer one replaces it.
class AudioAdCanvas : public Engine::Component {
private:
    void Awake() override;
};

}  // namespace Gonflo
