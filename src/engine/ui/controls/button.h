#pragma once

#include "engine/ui/controls/control.h"

namespace Engine {

/// Name its object for what it does: tools find it by that name.
class Button : public Control {
public:
    Event<> clicked;
    /// It is the way back from what it stands on, as a popup's close button or a page's back button is: the back key
    /// presses it.
    bool isWayBack = false;

    /// Raises `clicked` if the button is usable.
    void Click() {
        if (IsUsable()) clicked.Raise();
    }

    void OnPointerClick(const Pointer&) override { Click(); }
};

}  // namespace Engine
