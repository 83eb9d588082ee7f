#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/time/routine.h"
#include "engine/platform/date_time.h"

/// The game's clock, which is the device's universal time plus an offset, and the texts of its countdowns.
/// Time stamps count from the start of 1970, and whole ones are cut toward zero.
namespace Gonflo::Utils::TimerUtils {

enum class TimeType { DAY, HOUR, MIN, SEC };
enum class RoundingMode { CEIL, ROUND, FLOOR };

inline constexpr int SecondsInADay = 86400;
inline constexpr int HoursInADay = 24;
inline constexpr std::string_view DayLocalized = "d";
inline constexpr std::string_view HourLocalized = "h";
inline constexpr std::string_view MinLocalized = "m";
inline constexpr std::string_view SecLocalized = "s";
inline constexpr TimeType StandardTimeType[] = {TimeType::DAY, TimeType::HOUR, TimeType::MIN, TimeType::SEC};

/// Zero at every launch.
Engine::TimeSpan Offset();
void SetOffset(Engine::TimeSpan offset);
std::int64_t SecondsOffset();
/// With the new offset less the old one.
Engine::Event<Engine::TimeSpan>& OffsetChanged();

Engine::DateTime Now();
/// Three names for the same whole seconds.
std::int64_t Timestamp();
inline constexpr auto& TimeStamp = Timestamp;
inline constexpr auto& TimeStampD = Timestamp;
double TimestampDouble();
std::int64_t TimestampMilliseconds();

std::int64_t GetTimestamp(Engine::TimeSpan span);
/// These three take the date as it reads, without converting it to universal time.
std::int64_t GetTimestamp(Engine::DateTime date);
double GetTimestampDouble(Engine::DateTime date);
std::int64_t GetTimestampMilliseconds(Engine::DateTime date);

/// Both in universal time.
Engine::DateTime GetDateTime(std::int64_t timestamp);
Engine::DateTime ToUtcDateTime(std::int64_t timestamp);
/// Both in local time.
Engine::DateTime ToDateTime(std::int64_t timestamp);
Engine::DateTime GetTime(double timestamp);
/// Until the midnight that many days after the one that began `currentDay`.
int GetSecondsUntilDay(Engine::DateTime currentDay, int amountOfDays);

/// What a countdown shows of the seconds left on a timer that is never set to more than `spanSeconds`: none below 0,
/// and no more than the whole span however far back the clock was set.
double SecondsWithinSpan(double secondsLeft, double spanSeconds);
/// "1h 2m" with unit letters and "01:02:05" without, in at most that many units; 0 is no limit.
/// The seconds count in single precision, and exactly one day reads "24h".
std::string FormatTime(double seconds, int maxTypesToShow, bool showLocalizedStrings);
/// Only the last of `types` is rounded.
std::string GetLocalizedTimeWithTypes(Engine::TimeSpan span, std::span<const TimeType> types, int maxTypesToShow,
                                      bool showLocalizedStrings, RoundingMode roundingMode);
/// `format` takes the days, hours, minutes and seconds of the span, as in "{1:02}:{2:02}:{3:02}".
std::string FormatTime(Engine::TimeSpan span, std::string_view format);
/// The span rounded to whole units.
Engine::TimeSpan GetRoundingCorrection(Engine::TimeSpan span, TimeType timeType, RoundingMode roundingMode);
/// Halves go to the even neighbour.
double Round(double value, RoundingMode mode);

/// Follows this clock, so a change of the offset moves its end.
Engine::Routine WaitForRealSeconds(float seconds);

}  // namespace Gonflo::Utils::TimerUtils

namespace Gonflo {
namespace TimerUtils = Utils::TimerUtils;
}
