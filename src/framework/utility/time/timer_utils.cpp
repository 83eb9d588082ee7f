/*
 * Keeps one shared offset over the device's universal clock, and turns the result into time stamps
 * and countdown texts. The present is read through Now, which adds the stored offset, so one
 * change of it moves the time stamps and the running waits together. Countdowns given in seconds
 * pass from FormatTime to GetLocalizedTimeWithTypes, which walks the caller's list of units and
 * takes each unit's length, getter and letter from a table indexed by TimeType.
 */
#include "framework/utility/time/timer_utils.h"

#include <algorithm>

#include "engine/platform/clock.h"

namespace Gonflo::Utils::TimerUtils {

using namespace Engine;

namespace {

struct ClockOffset {
    TimeSpan offset;
    Event<TimeSpan> changed;
};

struct Unit {
    std::int64_t ticks;
    // Reads one component of a span, not its total: 25 hours give 1 from Days and 1 from Hours.
    int (TimeSpan::*part)() const;
    std::string_view letter;
};

/// In the order of `TimeType`.
constexpr std::array<Unit, 4> Units{{
    {TimeSpan::TicksPerDay, &TimeSpan::Days, DayLocalized},
    {TimeSpan::TicksPerHour, &TimeSpan::Hours, HourLocalized},
    {TimeSpan::TicksPerMinute, &TimeSpan::Minutes, MinLocalized},
    {TimeSpan::TicksPerSecond, &TimeSpan::Seconds, SecLocalized},
}};

}  // namespace

TimeSpan Offset() {
    return Use<ClockOffset>().offset;
}

void SetOffset(TimeSpan offset) {
    // The new offset is in place before the listeners run, so a handler that calls Now already
    // gets the shifted time. Setting the same offset again raises nothing.
    const TimeSpan before = std::exchange(Use<ClockOffset>().offset, offset);
    if (offset != before) OffsetChanged().Raise(offset - before);
}

std::int64_t SecondsOffset() {
    return GetTimestamp(Offset());
}

Event<TimeSpan>& OffsetChanged() {
    return Use<ClockOffset>().changed;
}

DateTime Now() {
    return Clock::UtcNow() + Offset();
}

std::int64_t Timestamp() {
    return GetTimestamp(Now());
}

double TimestampDouble() {
    return GetTimestampDouble(Now());
}

std::int64_t TimestampMilliseconds() {
    return GetTimestampMilliseconds(Now());
}

std::int64_t GetTimestamp(TimeSpan span) {
    return span.Ticks() / TimeSpan::TicksPerSecond;
}

std::int64_t GetTimestamp(DateTime date) {
    return GetTimestamp(date - DateTime::UnixEpoch());
}

double GetTimestampDouble(DateTime date) {
    return (date - DateTime::UnixEpoch()).TotalSeconds();
}

std::int64_t GetTimestampMilliseconds(DateTime date) {
    return (date - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTime GetDateTime(std::int64_t timestamp) {
    return DateTime::FromUnixSeconds(timestamp);
}

DateTime ToUtcDateTime(std::int64_t timestamp) {
    return GetDateTime(timestamp);
}

DateTime ToDateTime(std::int64_t timestamp) {
    return GetDateTime(timestamp).ToLocalTime();
}

DateTime GetTime(double timestamp) {
    return DateTime::UnixEpoch().AddSeconds(timestamp).ToLocalTime();
}

int GetSecondsUntilDay(DateTime currentDay, int amountOfDays) {
    // At 18:00 with 1 day this is 24 h less 18 h, so 21600. With 0 days it is zero or negative,
    // because that midnight has passed.
    return TruncateToInt((TimeSpan::FromDays(amountOfDays) - currentDay.TimeOfDay()).TotalSeconds());
}

double SecondsWithinSpan(double secondsLeft, double spanSeconds) {
    // Written so that a NaN comes out as 0.
    return secondsLeft > 0 ? std::min(secondsLeft, std::max(spanSeconds, 0.0)) : 0;
}

std::string FormatTime(double seconds, int maxTypesToShow, bool showLocalizedStrings) {
    const float time = float(seconds);
    if (time == SecondsInADay) return fmt::format("{}{}", HoursInADay, showLocalizedStrings ? HourLocalized : "");
    // Rounded to whole milliseconds, then floored to seconds: 59.9996 becomes 60000 ms and reads
    // as one minute, while 59.9 still reads as 59 seconds.
    return GetLocalizedTimeWithTypes(TimeSpan::FromMilliseconds(std::round(time * 1000.0)), StandardTimeType,
                                     maxTypesToShow, showLocalizedStrings, RoundingMode::FLOOR);
}

std::string GetLocalizedTimeWithTypes(TimeSpan span, std::span<const TimeType> types, int maxTypesToShow,
                                      bool showLocalizedStrings, RoundingMode roundingMode) {
    std::string text;
    int shown = 0;
    for (const TimeType& type : types) {
        const bool isLast = &type == &types.back();
        const bool isSeconds = type == TimeType::SEC;
        const Unit& unit = Units.at(std::size_t(type));
        const int value = ((isLast ? GetRoundingCorrection(span, type, roundingMode) : span).*unit.part)();

        // Leading zero units are dropped, but without letters the minutes keep their place, so 45
        // seconds read "00:45".
        if (value == 0 && shown == 0 && !isSeconds && !isLast) {
            if (type == TimeType::MIN && !showLocalizedStrings) text += "00:";
            continue;
        }
        if (value == 0 && shown > 0 && isSeconds && showLocalizedStrings) continue;

        // Between colons a zero must hold its place, or 1:00:05 would read as 1:05.
        const bool holdsPlace = !showLocalizedStrings && shown > 0 && span > TimeSpan();
        const bool isWritten = value > 0 || (value == 0 && (isSeconds || holdsPlace));
        // A zero unit after the first shown one uses up a place even when it is not written: 1 h 0
        // min 5 s with letters and a limit of two stops after the hour. The count is at least 1
        // here, so a limit of 0 never matches.
        const bool isFinal = ++shown == maxTypesToShow || isLast;
        if (isWritten && showLocalizedStrings) {
            text += fmt::format("{}{}", value, unit.letter);
        } else if (isWritten) {
            text += fmt::format("{:0{}}", value, type == TimeType::DAY ? 1 : 2);
            if (isSeconds ? !isLast : !isFinal) text += ':';
        }
        if (isFinal) break;
        if (showLocalizedStrings) text += ' ';
    }
    return text;
}

std::string FormatTime(TimeSpan span, std::string_view format) {
    return fmt::format(fmt::runtime(format), span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

TimeSpan GetRoundingCorrection(TimeSpan span, TimeType timeType, RoundingMode roundingMode) {
    if (std::size_t(timeType) >= Units.size()) return {};
    const std::int64_t unitTicks = Units[std::size_t(timeType)].ticks;
    // 90 seconds in minutes are 1.5 units, which CEIL turns into 2 minutes and FLOOR into 1.
    return TimeSpan(std::int64_t(Round(double(span.Ticks()) / double(unitTicks), roundingMode)) * unitTicks);
}

double Round(double value, RoundingMode mode) {
    switch (mode) {
        case RoundingMode::CEIL: return std::ceil(value);
        // Follows the current floating-point rounding direction, which by default sends 2.5 to 2
        // and 3.5 to 4.
        case RoundingMode::ROUND: return std::nearbyint(value);
        case RoundingMode::FLOOR: return std::floor(value);
    }
    return value;
}

Routine WaitForRealSeconds(float seconds) {
    // The end is a point on the offset clock, tested once a frame, so the wait finishes on the
    // first frame at or past it.
    const double end = TimestampDouble() + seconds;
    while (TimestampDouble() < end) co_await NextFrame();
}

}  // namespace Gonflo::Utils::TimerUtils
