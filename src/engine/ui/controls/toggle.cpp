/*
 * Flips a switch, tells its listeners, and lets a group keep at most one switch on.
 */
#include "engine/ui/controls/toggle.h"

namespace Engine {

void Toggle::OnPointerClick(const Pointer&) {
    const bool mustStayOn = on && group && !group->allowSwitchOff;
    if (IsUsable() && !mustStayOn) SetOn(!on);
}

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    // The other goes off first, so that listeners never meet two on. Its call passes false, which
    // skips this lookup and ends the recursion.
    if (Toggle* other = value && group ? group->Active() : nullptr) other->Set(false, notify);
    on = value;
    shown.Raise(value);
    if (notify) changed.Raise(value);
}

void ToggleGroup::Add(Toggle& toggle) {
    if (Active()) toggle.SetOnWithoutNotify(false);
    toggle.group = this;
    toggles.push_back(toggle);
}

Toggle* ToggleGroup::Active() const {
    for (Toggle* toggle : toggles)
        if (toggle && toggle->IsOn()) return toggle;
    return nullptr;
}

}  // namespace Engine
