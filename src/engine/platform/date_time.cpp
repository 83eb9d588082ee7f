/*
 * Turns tick counts into calendar days, universal or local time and the packed, Unix and OLE
 * forms, and back. Only the ticks and the kind are stored, so each part of a date is worked out
 * when asked for. Local time rests on the C library's zone data: one helper finds the offset at a
 * universal instant, and another inverts it for a local reading. Sums and conversions end in the
 * tick constructor, which clamps, while the calendar constructor throws.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The two epochs lie 719,162 - 693,593 = 25,569 days apart.
constexpr std::int64_t OleEpochTicks = 693'593 * TimeSpan::TicksPerDay;
constexpr double MillisecondsPerDay = TimeSpan::TicksPerDay / TimeSpan::TicksPerMillisecond;

// `MaxTicks` is about 3.16e18 and 2^62 about 4.61e18, so the ticks of a date never reach the two
// kind bits.
constexpr std::uint64_t PackedUtc = 1ull << 62;
constexpr std::uint64_t PackedLocal = 1ull << 63;
constexpr std::uint64_t PackedTicks = PackedUtc - 1;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// How far the local zone is ahead of universal time at that instant, in whole minutes.
std::int64_t OffsetAt(std::int64_t utcTicks) {
    const std::time_t instant = utcTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&instant, &local);
    return local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute;
}

/// Around a change of the clocks a local time occurs twice or never; it then counts by the offset after or before it.
std::int64_t UtcTicksOf(std::int64_t localTicks) {
    // A day's margin is wider than any zone's offset, so the two probes fall on either side of a
    // nearby change. If +01:00 becomes +02:00 at 02:00, then 02:30 never occurs: the later offset
    // gives 00:30 universal, which shows as 01:30 and fails the test, so the earlier one gives
    // 01:30.
    const std::int64_t byLaterOffset = localTicks - OffsetAt(localTicks + TimeSpan::TicksPerDay);
    if (byLaterOffset + OffsetAt(byLaterOffset) == localTicks) return byLaterOffset;
    return localTicks - OffsetAt(localTicks - TimeSpan::TicksPerDay);
}

DateTime LocalAt(std::int64_t utcTicks) {
    return DateTime(utcTicks + OffsetAt(utcTicks), DateKind::Local);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateKind kind)
    : ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind(kind) {
    const auto within = [](int value, int least, int most) { return least <= value && value <= most; };
    const auto date = chrono::year(year) / month / day;
    // The plain numbers are tested too, because chrono keeps a month or day in a byte and could
    // take 257 for a valid one. `ok` then refuses days such as 30 February.
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        throw std::out_of_range("No such date or time");
    // Before 1970 the day count is negative while the time still counts forward: 23:00 on 31
    // December 1969 is -1 day + 23 hours.
    ticks =
        UnixEpochTicks + TimeSpan(int(chrono::sys_days(date).time_since_epoch().count()), hour, minute, second).Ticks();
}

DateTime DateTime::UnixEpoch() {
    return DateTime(UnixEpochTicks, DateKind::Utc);
}

int DateTime::Year() const {
    return int(CalendarDay(ticks).year());
}
int DateTime::Month() const {
    return int(unsigned(CalendarDay(ticks).month()));
}
int DateTime::Day() const {
    return int(unsigned(CalendarDay(ticks).day()));
}
Weekday DateTime::DayOfWeek() const {
    // Both encodings count from Sunday as 0, so the order of `Weekday` must stay.
    return Weekday(chrono::weekday(CalendarDay(ticks)).c_encoding());
}

DateTime DateTime::ToUniversalTime() const {
    return kind == DateKind::Utc ? *this : DateTime(UtcTicksOf(ticks), DateKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateKind::Local ? *this : LocalAt(ticks);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return ToUnixMilliseconds() / 1000;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (ToUniversalTime().ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch().AddSeconds(double(seconds));
}

std::int64_t DateTime::ToBinary() const {
    if (kind == DateKind::Local) return std::int64_t((std::uint64_t(UtcTicksOf(ticks)) & PackedTicks) | PackedLocal);
    return kind == DateKind::Utc ? std::int64_t(ticks | PackedUtc) : ticks;
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    std::int64_t bare = std::int64_t(packed & PackedTicks);
    // The local bit is tested first, so it wins if both bits are set.
    if (!(packed & PackedLocal)) return DateTime(bare, packed & PackedUtc ? DateKind::Utc : DateKind::Unspecified);
    // East of Greenwich the first hours of year 1 have negative universal ticks, which wrapped when they were packed.
    if (bare > std::int64_t(PackedUtc) - TimeSpan::TicksPerDay) bare -= std::int64_t(PackedUtc);
    return LocalAt(bare);
}

// Before its epoch this form counts the days backward but the time of day forward: -1.25 is 6:00 on 29 December 1899.
double DateTime::ToOleDate() const {
    // The default date gives 0, which `FromOleDate` reads as 30 December 1899.
    if (ticks == 0) return 0;
    const double days = double((Date().ticks - OleEpochTicks) / TimeSpan::TicksPerDay);
    return days + std::copysign(std::floor(TimeOfDay().TotalMilliseconds()) / MillisecondsPerDay, days);
}

DateTime DateTime::FromOleDate(double days) {
    double whole = 0;
    // For -1.25 this leaves -1 whole day and 0.25, which is 6:00 after that day's midnight.
    const double timeOfDay = std::abs(std::modf(days, &whole));
    return DateTime(OleEpochTicks).AddDays(whole) +
           TimeSpan::FromMilliseconds(std::round(timeOfDay * MillisecondsPerDay));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Holding the span to the range first keeps the sum within 64 bits; the constructor then
    // clamps the result.
    return DateTime(ticks + std::clamp(span.Ticks(), -MaxTicks, MaxTicks), kind);
}

}  // namespace Engine
