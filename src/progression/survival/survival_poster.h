#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace Gonflo {

/// The card that introduces survival: a picture over `pitch`, with the bottom 330 units left for buttons.
Engine::Object& AddSurvivalPoster(Engine::Object& parent, std::string_view pitch);

}  // namespace Gonflo
