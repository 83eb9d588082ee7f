#pragma once

#include "engine/core/json.h"

namespace Drive {

/// The answer to `state`: what a player can see and touch now.
Engine::Json DescribeState();
/// The answer to `layout`: the boxes of what is drawn, and what collides among them.
Engine::Json DescribeLayout();

}  // namespace Drive
