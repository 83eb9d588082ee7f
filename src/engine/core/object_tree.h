#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/component.h"

namespace Engine {

/// Owns the objects and takes their components through the frame. Only the core uses it.
class ObjectTree {
public:
    enum Step { FixedStep, UpdateStep, LateStep };

    std::vector<Object*> roots;
    int objectCount = 0;

    Object& Create(std::string name, Object* parent, bool asleep);
    /// Wakes objects that were created asleep, all their components in one execution order.
    void Wake(std::span<Object* const> objects);
    /// Lets each component catch up with its object's activity, in execution order.
    static void Refresh(std::vector<Component*>& components);
    /// Signs up a component that was just enabled for its start and its frame steps.
    void Enlist(Component& component);

    /// Also runs any start steps that are pending.
    void Run(Step step);
    void RunStarts();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void DestroyLater(Object& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    /// Destroys the scene's objects now, and the persistent ones too if asked.
    void Clear(bool persistentToo);

private:
    struct StepList {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };

    void Tidy(Step step);
    std::vector<Component*> AwakeComponents() const;
    void TakeDown(const std::vector<Ref<Object>>& objects);
    void Delete(Object* object);

    std::array<StepList, 3> steps;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace Engine
