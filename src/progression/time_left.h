#pragma once

#include <algorithm>
#include <limits>
#include <string>

#include "engine/platform/clock.h"
#include "framework/utility/time/timer_utils.h"

namespace Gonflo {

/// The time until a local date, as in "5h 12m", in at most that many units. Empty once the date has passed.
/// `spanSeconds` is the most that the timer was ever set to: a clock set back shows no more than that.
inline std::string TimeLeftText(Engine::DateTime end, int units = 2,
                                double spanSeconds = std::numeric_limits<double>::infinity()) {
    const double seconds = std::min((end - Engine::Clock::Now()).TotalSeconds(), spanSeconds);
    return seconds > 0 ? TimerUtils::FormatTime(seconds, units, true) : std::string();
}

}  // namespace Gonflo
