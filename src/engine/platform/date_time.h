#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/time_span.h"

namespace Engine {

enum class DateKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a wall clock show, in ticks of 100 ns since 1 January of year 1. A result outside the years 1 to
/// 9999 is held to the nearer end, so no saved value can overflow.
///
/// Comparing and subtracting look at the ticks alone: convert both dates to one kind first. Local time is that of the
/// zone that `TZ` names, or else the system's.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// The earliest date.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    /// Throws `std::out_of_range` for a day or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);
    static DateTime UnixEpoch();

    std::int64_t Ticks() const { return ticks; }
    DateKind Kind() const { return kind; }
    int Year() const;
    /// Months and days count from 1.
    int Month() const;
    int Day() const;
    Weekday DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// An unspecified date is taken as local.
    DateTime ToUniversalTime() const;
    /// An unspecified date is taken as universal.
    DateTime ToLocalTime() const;

    /// Since 1970 in universal time, cut toward zero. The dates that come back are universal.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// The packed form: the kind in the top two bits (01 universal, 10 local) over the ticks. A local date is packed as
    /// its universal ticks, so it names the same instant when it is read in another zone.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t packed);

    /// The OLE Automation form: days since 30 December 1899, to the millisecond, with no kind.
    double ToOleDate() const;
    static DateTime FromOleDate(double days);

    /// ISO 8601: "2027-01-15T10:00:00", a fraction if there is one, then "Z" if universal or "+01:00" if local.
    std::string ToIso() const;
    /// Reads that form, or a day alone. A text with an offset gives the instant in local time.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Fills in yyyy, MM, dd, HH, mm and ss and keeps the rest of the pattern.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;
};

}  // namespace Engine
