#pragma once

#include <functional>

#include "engine/core/time/routine.h"

/// Popups that come up unasked take turns, so that none opens over or under another, in the frame or outside it.
namespace Gonflo::PopupTurn {

/// Ends in the next frame at the earliest, once no popup covers the scene. Open yours before you wait again.
Engine::Routine Await();
/// Calls `open` after `Await`, unless `owner` is gone by then.
void Take(const Engine::Tracked& owner, std::function<void()> open);

}  // namespace Gonflo::PopupTurn
