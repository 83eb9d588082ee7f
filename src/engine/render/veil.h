#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {

/// Fades all that is drawn on and under its object, which goes on working. Renderers get it as their batch's tint.
class Veil : public Component {
public:
    /// At 0 nothing is drawn. Veils inside one another multiply.
    float opacity = 1;

    const Veil* AsVeil() const final { return this; }

    /// How much of what is drawn on `object` its own veil and those above it let through, from 0 to 1.
    static float OpacityOver(const Object& object);
};

inline float Veil::OpacityOver(const Object& object) {
    float opacity = 1;
    for (const Object* at = &object; at; at = at->Parent())
        if (const Veil* veil = at->Get<Veil>()) opacity *= veil->opacity;
    return opacity;
}

}  // namespace Engine
