#pragma once

#include <string>

#include "engine/platform/clock.h"
#include "framework/utility/time/timer_utils.h"

namespace Gonflo {

/// The time until a local date, as in "5h 12m", in at most that many units. Empty once the date has passed.
inline std::string TimeLeftText(Engine::DateTime end, int units = 2) {
    const double seconds = (end - Engine::Clock::Now()).TotalSeconds();
    return seconds > 0 ? TimerUtils::FormatTime(seconds, units, true) : std::string();
}

}  // namespace Gonflo
