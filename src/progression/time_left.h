#pragma once

#include <string>

#include "engine/platform/clock.h"
#include "framework/utility/time/timer_utils.h"

namespace Gonflo {

/// The time until a local date, as in "5h 12m", in at most that many units. Empty once the date has passed.
/// `spanSeconds` is the most that the timer is ever set to: a clock set back shows no more than that.
inline std::string TimeLeftText(Engine::DateTime end, double spanSeconds, int units = 2) {
    const double seconds = TimerUtils::SecondsWithinSpan((end - Engine::Clock::Now()).TotalSeconds(), spanSeconds);
    return seconds > 0 ? TimerUtils::FormatTime(seconds, units, true) : std::string();
}

}  // namespace Gonflo
