#pragma once

#include "engine/core/object.h"

namespace Kit {

struct Pop {
    float fromScale = 0.6f;
    float seconds = 0.3f;
    float delay = 0;
};

/// Grows `object` into view, in real time. Unlike a screen's transition, it lets no finger through to what lies behind.
void PopIn(Engine::Object& object, Pop pop = {});

}  // namespace Kit
