#pragma once

#include <vector>

#include "engine/ui/controls/control.h"

namespace Engine {

class ToggleGroup;

/// A switch that each click flips.
class Toggle : public Control {
public:
    Event<bool> changed;
    /// Raised at every change, also a silent one: the place to update the look.
    Event<bool> shown;

    explicit Toggle(bool on = false) : on(on) {}

    bool IsOn() const { return on; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(const Pointer&) override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);

    bool on;
    Ref<ToggleGroup> group;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allowSwitchOff = false;

    void Add(Toggle& toggle);
    /// Null while none is on.
    Toggle* Active() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace Engine
