#pragma once

#include "engine/core/json.h"

namespace Drive {

/// The answer to `state`: what a player can see and touch now.
Engine::Json DescribeState();

}  // namespace Drive
