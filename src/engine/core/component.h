#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time/routine.h"

namespace Engine {

class Renderer;
class Veil;

/// A behaviour attached to an object with `Object::Add`.
///
/// It wakes (`Awake`, then `OnEnable`) when its object first becomes active in the tree, and starts before its first
/// frame, after every wake step. An exception out of any step is logged and the frame goes on.
class Component : public Tracked {
public:
    Object& object;
    Transform& transform;

    Component(const Component&) = delete;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }
    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or the component destroyed, but not
    /// when the component is disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lower numbers wake, start and update first.
    virtual int ExecutionOrder() const { return 0; }

    /// Each frame's drawing looks at every component; these spare it a cast for each.
    virtual const Renderer* AsRenderer() const { return nullptr; }
    virtual const Veil* AsVeil() const { return nullptr; }

protected:
    Component();

private:
    friend class Object;
    friend class ObjectTree;

    // The steps are private because an override must never call them: the empty frame steps tell the loop that this
    // component need not be visited again.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// These three reach awake components. The first is also sent to all under the object that moved.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    /// Reaches the components of the object that moved, awake or not, before any other notice of the move.
    virtual void OnReparented(Keep) {}

    void RefreshState();
    void Shutdown();

    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    /// One bit for each frame step: those it does not override, and those it is listed for.
    std::uint8_t idleSteps = 0;
    std::uint8_t listedSteps = 0;
};

}  // namespace Engine
