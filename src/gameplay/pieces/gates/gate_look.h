#pragma once

#include "engine/core/math/color.h"
#include "engine/core/object.h"

namespace Engine {
class WorldText;
}

namespace Gonflo {

class Balloon;

/// Makes `root` a tinted strip between two posts, which balloons pass through. Returns the label on it.
Engine::WorldText& DressAsGate(Engine::Object& root, float width, Engine::Color color);

/// A copy of a balloon that has passed a gate, somewhere within it.
Balloon& CopyBeside(const Balloon& balloon, std::string name);

}  // namespace Gonflo
