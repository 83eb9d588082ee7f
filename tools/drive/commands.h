#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace Drive {

class Driver;

/// Carries out one command line and returns its answer, which is `{"error": ...}` when it failed.
Engine::Json Execute(Driver& driver, std::string_view line);

}  // namespace Drive
