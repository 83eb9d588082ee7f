#pragma once

#include <ostream>

#include "engine/core/json.h"

namespace Engine {

/// Lets a failing check show a value as its JSON text.
void PrintTo(const Json& json, std::ostream* out);

}  // namespace Engine
