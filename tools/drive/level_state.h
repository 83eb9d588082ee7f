#pragma once

#include "engine/core/json.h"

namespace Drive {

/// The `level` member of the answer to `state`; null outside the level scene.
Engine::Json DescribeLevel();

}  // namespace Drive
