#pragma once

#include "engine/core/object.h"

namespace Gonflo {

/// A hand that keeps tapping at `target` from below its right side. The finger passes through it.
Engine::Object& AddPointingHand(Engine::Object& target);

}  // namespace Gonflo
