#pragma once

#include "engine/core/component.h"

namespace Engine {

/// While it is closed, nothing on or under its object is drawn. All of that goes on working.
class Veil : public Component {
public:
    bool closed = false;
};

}  // namespace Engine
