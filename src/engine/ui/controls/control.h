#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace Engine {

/// Base of the things that a player operates. It has no look of its own: the notices are there to give it one.
class Control : public PointerHandler {
public:
    Event<> pressed;
    /// Follows every `pressed`, also when the press became a scroll or the control was switched off.
    Event<> released;
    Event<bool> interactableChanged;

    /// A control that is not interactable still stops the finger.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool interactable);
    /// Enabled, interactable, and allowed by the canvas groups over it.
    bool IsUsable() const;

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { Release(); }

protected:
    void OnDisable() override { Release(); }

private:
    void Release();

    bool interactable = true;
    bool held = false;
};

}  // namespace Engine
