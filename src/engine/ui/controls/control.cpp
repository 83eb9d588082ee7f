/*
 * Pairs presses with releases through `held`: a usable press sets it and raises `pressed` once,
 * and the first of pointer up, disabling or loss of `interactable` clears it and raises
 * `released`.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas/canvas_group.h"

namespace Engine {

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    if (!interactable) Release();
    interactableChanged.Raise(value);
}

bool Control::IsUsable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(object);
}

void Control::OnPointerDown(const Pointer&) {
    if (IsUsable() && !std::exchange(held, true)) pressed.Raise();
}

void Control::Release() {
    if (std::exchange(held, false)) released.Raise();
}

}  // namespace Engine
