#pragma once

#include <functional>

#include "engine/core/time/routine.h"

namespace Gonflo::TransitionHelper {

/// Calls `transition` with the progress at the end of each frame for `totalTime` seconds, then with 1, then `callback`.
Engine::Routine Transition(float totalTime, std::function<void(float)> transition, std::function<void()> callback = {});

}  // namespace Gonflo::TransitionHelper
