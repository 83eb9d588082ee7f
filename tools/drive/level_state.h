#pragma once

#include "engine/core/json.h"

namespace Drive {

/// The `level` member of the answer to `state`; null outside the level scene.
Engine::Json DescribeLevel();
/// The `camera` member: where the main camera stands and the height that it sees, which tells a still view from a pan
/// or a climb; null when there is none.
Engine::Json DescribeCamera();

}  // namespace Drive
