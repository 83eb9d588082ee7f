#pragma once

#include "engine/core/math/color.h"

namespace Gonflo::WallColors {

/// Shifts both wall materials to a richer and darker hue, until the next level sets them again.
void Deepen();
/// A see-through shadow of the walls as they are now.
Engine::Color Ghost();

}  // namespace Gonflo::WallColors
