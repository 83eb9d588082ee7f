#pragma once

#include "engine/core/world.h"
#include "engine/ui/controls/control.h"

namespace Kit {

/// Raised when the finger clicks any usable button, switch or tab of the kit, ahead of the control's own event.
/// The one place to add the click's sound and haptic.
inline Engine::Event<Engine::Control&>& Clicked() {
    struct Clicks : Engine::Event<Engine::Control&> {};
    return Engine::Use<Clicks>();
}

}  // namespace Kit
