/*
 * Checks helpers for text, durations and the game clock. Most tests compare short inputs with
 * exact results, with odd spacing and malformed input among them. The clock test needs the
 * fixture, because it sets the time and steps a waiting routine frame by frame.
 */
#include "engine/platform/clock.h"
#include "framework/utility/text/string_utils.h"
#include "framework/utility/time/timer_utils.h"
#include "framework_test.h"

using namespace Engine;
using namespace Gonflo::Utils;
using namespace testing;

namespace {

TEST(StringUtilsTest, QueriesAndAddresses) {
    using namespace StringUtils;
    // This function escapes nothing, so the space stays. The next one puts an ampersand in front
    // and percent-encodes the UTF-8 bytes of é, but leaves the tilde.
    EXPECT_EQ(DictionaryToQuery({{"a", "1 2"}, {"b", ""}}), "a=1 2&b=");
    EXPECT_EQ(GetJoinedUrlParams({{"a", "1 é~"}}), "&a=1%20%C3%A9~");
    // The second a replaces the value but keeps the first place, and its value ends at the next
    // equals sign. Empty parts are skipped, a plus stays a plus, and malformed escapes are kept as
    // they are.
    EXPECT_EQ(QueryToDictionary("a=1&b&&=x&a=3=4&c=%C3%a9+%zz%4"),
              (Pairs{{"a", "3"}, {"b", ""}, {"", "x"}, {"c", "é+%zz%4"}}));
    EXPECT_EQ(CombineUri("a/b", "//c"), "a/b/c");
    EXPECT_EQ(CombineUri("", "/c"), "c");
    // Anything after a second colon is ignored. A port that isn't wholly a number gives 0.
    EXPECT_THAT(ParseServer("host:8080:1"), FieldsAre("host", 8080));
    EXPECT_THAT(ParseServer("host:8x"), FieldsAre("host", 0));
    EXPECT_THAT(ParseServer(""), FieldsAre(std::nullopt, 0));
}

TEST(StringUtilsTest, Matching) {
    // A single star stops at a slash and a double star crosses it. A question mark needs exactly
    // one character, and é counts as one although it takes two bytes in UTF-8.
    for (const auto& [pattern, value, matches] : {std::tuple{"*.TXT", "notes.txt", true},
                                                  {"a/*", "a/b/c", false},
                                                  {"a/**", "a/b/c", true},
                                                  {"a/**/d", "a/b/c/d", true},
                                                  {"a?", "a", false},
                                                  {"a??b", "a", false},
                                                  {"?", "é", true},
                                                  {"", "", true}})
        EXPECT_EQ(StringUtils::GlobMatch(pattern, value), matches) << pattern;
    EXPECT_TRUE(StringUtils::StartsWith("ab", "abc") && StringUtils::EndsWith("", "abc"));
    EXPECT_FALSE(StringUtils::StartsWith("abd", "abc"));
    EXPECT_TRUE(StringUtils::Contains("<Été>", "ÉTÉ", StringUtils::Comparison::IgnoreCase));
}

TEST(StringUtilsTest, CountsInSixteenBitUnits) {
    using namespace StringUtils;
    // Each unit is written low byte first. The emoji lies outside the 16-bit range and takes two
    // units, hence four bytes.
    EXPECT_THAT(GetBytes("é😀"), ElementsAre(0xe9, 0, 0x3d, 0xd8, 0, 0xde));
    EXPECT_EQ(GetString(GetBytes("é😀")), "é😀");
    // Three bytes can't be split into whole 16-bit units.
    EXPECT_THROW(GetString(std::vector<std::uint8_t>(3)), std::invalid_argument);
    // The length is passed because the text contains a zero character, where a plain C string
    // would end. é counts for two of the seven bytes.
    EXPECT_EQ(ToLiteral(std::string("\"\1é\n\0a", 7)), "\"\\\"\\u0001\\u00e9\\n\\0a\"");

    StringBuilder builder = StartBuilder();
    StringBuilderExtension::Append(builder, std::vector<std::string>{"😀", "abcabc"});
    // The emoji fills units 0 and 1, so a, b and c are at 2, 3 and 4.
    EXPECT_EQ(StringBuilderExtension::IndexOf(builder, "ca", 0), 4);
    EXPECT_EQ(StringBuilderExtension::IndexOf(builder, "ca", 5), -1);
    EXPECT_EQ(StringBuilderExtension::Substring(builder, 0, 3), "😀a");
    // The builder holds 8 units, and 6 + 3 = 9 runs past the end.
    EXPECT_THROW(StringBuilderExtension::Substring(builder, 6, 3), std::out_of_range);
}

TEST(StringUtilsTest, DatesAndLists) {
    using namespace StringUtils;
    EXPECT_EQ(GetIsoTimeStr(DateTime(2024, 1, 31, 23, 59, 58)), "20240131T235958Z");
    EXPECT_EQ(GetIsoTimeStr("20240131"), "20240131T000000Z");
    // One digit short, a day that February doesn't have, and separators that are not accepted.
    for (const char* day : {"2024013", "20240231", "2024-1-1"}) EXPECT_THROW(GetIsoTimeStr(day), std::invalid_argument);
    // An empty optional is left out together with its separator.
    EXPECT_EQ(Join(std::vector<std::optional<int>>{1, {}, 3}), "1, 3");
    EXPECT_EQ(DictToString(std::map<char, int>{{'a', 1}, {'b', 2}}), "a='1' b='2' ");
}

TEST(TimeTextTest, Durations) {
    // units limits how many units are written, counted from the largest, and 0 lifts the limit. A
    // zero in the middle or at the end leaves its space behind but still uses up a unit, so 86401
    // with 2 units gives "1d ". Days begin only above 24 hours, and the rest is cut off, not
    // rounded: 59.9 reads as 59s.
    const struct {
        double seconds;
        int units;
        const char *withLetters, *withColons;
    } cases[] = {
        {86400, 2, "24h", "24"},
        {86399, 2, "23h 59m", "23:59"},
        {86401, 2, "1d ", "1:00"},
        {86401, 0, "1d   1s", "1:00:00:01"},
        {90061, 3, "1d 1h 1m", "1:01:01"},
        {3725, 3, "1h 2m 5s", "01:02:05"},
        {3605, 3, "1h  5s", "01:00:05"},
        {3600, 3, "1h  ", "01:00:00"},
        {65, 3, "1m 5s", "01:05"},
        {60, 2, "1m ", "01:00"},
        {59.9, 3, "59s", "00:59"},
        {0, 3, "0s", "00:00"},
        {-5, 3, "", "00:"},
    };
    for (const auto& [seconds, units, withLetters, withColons] : cases) {
        EXPECT_EQ(TimerUtils::FormatTime(seconds, units, true), withLetters) << seconds;
        EXPECT_EQ(TimerUtils::FormatTime(seconds, units, false), withColons) << seconds;
    }
    // Placeholders 1 to 3 are hours, minutes and seconds. The day in the TimeSpan is not named by
    // the pattern and so is not shown.
    EXPECT_EQ(TimerUtils::FormatTime(TimeSpan(1, 2, 3, 4), "{1:02}:{2:02}:{3:02}"), "02:03:04");
}

TEST(TimeTextTest, OnlyTheLastUnitIsRounded) {
    using namespace TimerUtils;
    const std::array units{TimeType::DAY, TimeType::HOUR};
    // 59 minutes are 0 whole hours, and units of zero are left out, so nothing remains. Below, 2.5
    // hours round to 2, while one second past 2 hours is enough for CEIL to give 3.
    EXPECT_EQ(GetLocalizedTimeWithTypes(TimeSpan(0, 0, 59, 0), units, 0, true, RoundingMode::FLOOR), "");
    EXPECT_EQ(GetLocalizedTimeWithTypes(TimeSpan(1, 2, 30, 0), units, 0, true, RoundingMode::ROUND), "1d 2h");
    EXPECT_EQ(GetLocalizedTimeWithTypes(TimeSpan(1, 2, 0, 1), units, 0, true, RoundingMode::CEIL), "1d 3h");
}

class GameClockTest : public Testing::FrameworkTest {};

TEST_F(GameClockTest, TheOffsetMovesTheClockAndItsWaits) {
    using namespace TimerUtils;
    Clock::Set(DateTime(1970, 1, 1, 18, 0, 0, DateKind::Utc));
    OffsetChanged().Subscribe(*this, [this](TimeSpan change) { notes.push_back(std::to_string(change.Hours())); });
    // From 18:00 to midnight is 6 * 3600 = 21600 seconds.
    EXPECT_EQ(GetSecondsUntilDay(Now(), 1), 21600);
    // Half a second before the epoch is cut towards zero and does not become -1.
    EXPECT_EQ(GetTimestamp(DateTime::UnixEpoch().AddSeconds(-0.5)), 0);

    const RoutineHandle wait = RunRoutine(*this, WaitForRealSeconds(100));
    RunFrames();
    EXPECT_TRUE(wait.IsRunning());
    // Setting 3 hours twice reports one change, and going to 2 reports -1. The remaining two hours
    // far exceed the wait of 100 s, so the next frame ends it.
    for (const int hours : {3, 3, 2}) SetOffset(TimeSpan::FromHours(hours));
    RunFrames();
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(Timestamp(), 20 * 3600);
    EXPECT_THAT(notes, ElementsAre("3", "-1"));
}

}  // namespace
