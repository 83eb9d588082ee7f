#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Testing {

/// What a finger and an eye find too small on the screen that the driver's `layout` describes, at a screen of that
/// size ("540x960"), one line each: a button whose touch rectangle is under 44 dp on its shorter side, and a text
/// whose em is under 10 dp, or under what its rule gives where a rule of the game sets its size for less. A dp is a
/// 360th of the screen's width, as on the narrowest phones; a screen wider than 9:16 is taken as a phone of 9:16 as
/// tall, since what is that wide is a tablet, larger still.
std::vector<std::string> ReachFaults(const Engine::Json& layout, std::string_view size);

/// The layout's own faults, and those.
std::vector<std::string> LayoutAndReachFaults(const Engine::Json& layout, std::string_view size);

}  // namespace Testing
