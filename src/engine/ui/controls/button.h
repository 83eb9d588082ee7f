#pragma once

#include "engine/ui/controls/control.h"

namespace Engine {

/// Name its object for what it does: tools find it by that name.
class Button : public Control {
public:
    Event<> clicked;

    /// Raises `clicked` if the button is usable.
    void Click() {
        if (IsUsable()) clicked.Raise();
    }

    void OnPointerClick(const Pointer&) override { Click(); }
};

}  // namespace Engine
