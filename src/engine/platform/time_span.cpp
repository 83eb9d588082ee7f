/*
 * Turns fractional counts of days down to milliseconds into whole ticks through one shared helper,
 * which also copes with NaN and counts out of range.
 */
#include "engine/platform/time_span.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/date_time.h"

namespace Engine {
namespace {

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    if (std::isnan(count)) return {};
    // Divided as integers, so the limit is a whole number of units and the product below cannot
    // pass MaxTicks.
    const double most = double(DateTime::MaxTicks / ticksPerUnit);
    // Whole units are multiplied as integers: a double cannot hold every tick of a span of decades.
    double whole = 0;
    // Both parts carry the sign of the count: -1.5 seconds becomes -10,000,000 ticks and
    // -5,000,000 more.
    const double fraction = std::modf(std::clamp(count, -most, most), &whole);
    return TimeSpan(std::int64_t(whole) * ticksPerUnit + std::llround(fraction * double(ticksPerUnit)));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

}  // namespace Engine
