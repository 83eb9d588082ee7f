#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "startup/quality/auto_quality.h"

namespace Engine {
class Camera;
}

namespace Gonflo {

/// Turns the automatic quality level into a setting of the engine.
class QualityController : public Engine::Tracked {
public:
    /// The controller of that name, which has applied the present level and follows every change.
    /// Null for a name that is none.
    static std::unique_ptr<QualityController> Create(const std::string& name, AutoQuality& quality);

protected:
    virtual void OnQualityLevelChange(int level) = 0;

private:
    /// Once it follows the level, and has applied the present one.
    virtual void OnCreated(AutoQuality&) {}
};

/// Follows the level through a value for each level, which the quality data holds under the controller's name.
template <class TValue>
class ValueQualityController : public QualityController {
public:
    explicit ValueQualityController(std::vector<TValue> valuesPerLevel) : valuesPerLevel(std::move(valuesPerLevel)) {}

    const std::vector<TValue>& ValuesPerLevel() const { return valuesPerLevel; }

protected:
    /// A level without a value leaves the setting as it is.
    void OnQualityLevelChange(int level) override {
        if (level >= 0 && level < int(valuesPerLevel.size())) OnQualityChange(valuesPerLevel[level]);
    }

private:
    virtual void OnQualityChange(TValue value) = 0;

    std::vector<TValue> valuesPerLevel;
};

/// Applies each level's value to every component of a kind in the loaded scenes. What a scene brings is added as it
/// loads, once for each notice, and what it took away is forgotten as it goes.
template <class TComponent, class TValue>
class ComponentController : public ValueQualityController<TValue> {
public:
    using ValueQualityController<TValue>::ValueQualityController;

    const std::vector<Engine::Ref<TComponent>>& Components() const { return components; }

private:
    virtual bool SearchComponentOnSceneLoad() const = 0;
    virtual void UpdateComponent(TComponent& item, TValue value) = 0;

    void OnQualityChange(TValue value) override {
        for (TComponent* item : components)
            if (item) UpdateComponent(*item, value);
    }

    void OnCreated(AutoQuality& quality) override {
        if (!SearchComponentOnSceneLoad()) return;
        Engine::World& world = Engine::World::Current();
        auto& scenes = world.Use<Engine::Scenes>();
        scenes.loaded.Subscribe(*this, [this, &quality](int) { OnSceneLoaded(quality); });
        scenes.unloaded.Subscribe(*this, [this](int) { OnSceneUnloaded(); });
        world.quitting.Subscribe(*this, [this, &world, &scenes] {
            world.quitting.Unsubscribe(*this);
            scenes.loaded.Unsubscribe(*this);
            scenes.unloaded.Unsubscribe(*this);
            components.clear();
        });
        OnSceneLoaded(quality);
    }

    /// Every one in the scene, inactive ones too, even those already listed. What outlasts scene loads belongs to no
    /// scene.
    void OnSceneLoaded(AutoQuality& quality) {
        for (Engine::Object* root : Engine::World::Current().Roots())
            if (!root->IsPersistent())
                for (TComponent* item : root->GetAllInChildren<TComponent>(Engine::Search::IncludeInactive))
                    components.emplace_back(item);
        this->OnQualityLevelChange(quality.QualityLevel());
    }

    /// A scene's objects are gone by the time it is said to be unloaded.
    void OnSceneUnloaded() {
        std::erase_if(components, [](const Engine::Ref<TComponent>& item) { return !item; });
    }

    std::vector<Engine::Ref<TComponent>> components;
};

/// Keeps the scenes' cameras in view of the quality level, and leaves them as they are.
class CameraController : public ComponentController<Engine::Camera, float> {
public:
    using ComponentController::ComponentController;

private:
    bool SearchComponentOnSceneLoad() const override { return true; }
    void UpdateComponent(Engine::Camera&, float) override {}
};

}  // namespace Gonflo
