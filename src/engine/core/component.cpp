#include "engine/core/component.h"

#include "engine/core/component_census.h"
#include "engine/core/log.h"
#include "engine/core/object_tree.h"
#include "engine/core/world.h"

namespace Engine {

Component::Component() : object(*Ref(std::exchange(Object::attachingTo, nullptr))), transform(object.transform) {}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && awake) RefreshState();
}

void Component::DestroyComponent() {
    Use<ObjectTree>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object.ActiveInTree()) return {};
    const RoutineHandle handle = RunRoutine(*this, std::move(routine));
    // Its first stretch may have deactivated the object, when it was not on the list yet.
    if (!object.ActiveInTree()) handle.Stop();
    std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    routines.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::FixedUpdate() {
    idleSteps |= 1 << ObjectTree::FixedStep;
}

void Component::Update() {
    idleSteps |= 1 << ObjectTree::UpdateStep;
}

void Component::LateUpdate() {
    idleSteps |= 1 << ObjectTree::LateStep;
}

void Component::RefreshState() {
    if (!awake && !destroyed && object.ActiveInTree()) {
        awake = true;
        // Counted as it wakes: a build that is only measured or checked, and thrown away asleep, plays no part.
        Use<ComponentCensus>().Count(*this);
        Log::Guarded([&] { Awake(); });
    }
    const bool shouldRun = enabled && !destroyed && object.ActiveInTree();
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (shouldRun) Use<ObjectTree>().Enlist(*this);
    Log::Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
    if (std::exchange(destroyed, true)) return;
    RefreshState();
    if (awake) Log::Guarded([&] { OnDestroy(); });
    StopAllRoutines();
}

}  // namespace Engine
