#pragma once

#include "engine/core/component.h"

namespace Engine {

/// Fades all that is drawn on and under its object, which goes on working. Renderers get it as their batch's tint.
class Veil : public Component {
public:
    /// At 0 nothing is drawn. Veils inside one another multiply.
    float opacity = 1;

    const Veil* AsVeil() const final { return this; }
};

}  // namespace Engine
