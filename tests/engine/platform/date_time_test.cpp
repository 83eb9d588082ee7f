/*
 * Checks calendar arithmetic, saved forms of dates and the game's clock in a time zone that is one
 * hour ahead of UTC in winter and two in summer.
 */
#include "engine/platform/date_time.h"

#include "engine/platform/clock.h"
#include "support/zoned_test.h"

using namespace Engine;

namespace {

using Dates = Testing::ZonedTest;

TEST_F(Dates, KnowTheCalendarAndHoldToItsEnds) {
    const DateTime leapDay = DateTime(2028, 2, 28, 23).AddHours(2);
    EXPECT_EQ(leapDay.Format("yyyy-MM-dd HH:mm"), "2028-02-29 01:00");
    EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Tuesday);
    EXPECT_EQ(DateTime().AddDays(-5).Year(), 1);
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).Year(), 9999);
    EXPECT_THROW(DateTime(2027, 2, 29), std::out_of_range);
    EXPECT_FALSE(DateTime::ParseIso("2027-13-01"));
}

TEST_F(Dates, SavedFormsNameTheSameInstant) {
    const DateTime local = DateTime::ParseIso("2027-07-01T10:00:00Z")->ToLocalTime();
    EXPECT_EQ(local.ToIso(), "2027-07-01T12:00:00+02:00");
    EXPECT_EQ(DateTime::FromOleDate(local.ToOleDate()), local);
    const std::int64_t packed = local.ToBinary();
    SetZone("Asia/Tokyo");
    // The packed form keeps the instant and not the hour: 10:00 UTC reads as 19:00 in Tokyo.
    EXPECT_EQ(DateTime::FromBinary(packed).Hour(), 19);
}

TEST_F(Dates, TheClockMovesWithFramesAcrossADaylightSavingChange) {
    Clock::Set(*DateTime::ParseIso("2027-03-28T00:59:59Z"));
    EXPECT_EQ(Clock::Now().Format("HH:mm:ss"), "01:59:59");
    Time::SetScale(0);
    RunSeconds(1.5f);
    // The clock runs on although the time scale is 0. 1.5 seconds lead past 01:00 UTC, where local
    // time jumps from 02:00 to 03:00.
    EXPECT_EQ(Clock::Now().Format("HH:mm:ss"), "03:00:00");
    Clock::Skip(TimeSpan::FromDays(-1));
    EXPECT_EQ(Clock::Today(), DateTime(2027, 3, 27));
}

}  // namespace
