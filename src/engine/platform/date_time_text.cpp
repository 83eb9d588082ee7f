/*
 * Writes dates as text and reads ISO 8601 back. Parsing runs strictly from left to right: each
 * helper takes its part off the front of one shared `Reader`, so the order of the calls is the
 * grammar. A failed step throws, and `ParseIso` turns that into an empty result.
 */
#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "engine/platform/date_time.h"

namespace Engine {
namespace {

/// Reads a text from the front. What is not there as asked is thrown as `std::out_of_range`, like a date that is not.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    // The cast matters, as `isdigit` is undefined for a negative `char`.
    bool AtDigit() const { return !AtEnd() && std::isdigit(static_cast<unsigned char>(rest.front())); }

    // A mismatch consumes nothing, so the caller can try another character.
    bool Take(char wanted) {
        if (!rest.starts_with(wanted)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Takes exactly `count` digits, with no sign or blank: "07" gives 7, and "7" alone throws when
    // two are asked for.
    int Digits(int count) {
        int number = 0;
        for (; count > 0; --count, rest.remove_prefix(1)) {
            Require(AtDigit());
            number = number * 10 + (rest.front() - '0');
        }
        return number;
    }

    int TwoDigitsAfter(char separator) {
        Require(Take(separator));
        return Digits(2);
    }

    static void Require(bool holds) {
        if (!holds) throw std::out_of_range("Not a date");
    }

private:
    std::string_view rest;
};

TimeSpan ReadFraction(Reader& reader) {
    std::int64_t ticks = 0;
    Reader::Require(reader.AtDigit());
    // For ".25" this adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits `place` is 0, so
    // further digits are consumed but add nothing.
    for (std::int64_t place = TimeSpan::TicksPerSecond / 10; reader.AtDigit(); place /= 10)
        ticks += place * reader.Digits(1);
    return TimeSpan(ticks);
}

// With no zone the date stays unspecified. An offset is taken away to reach universal time:
// 10:00+01:00 is 09:00 universal, which is then shown in the reader's own zone.
DateTime ApplyZone(Reader& reader, DateTime shown) {
    if (reader.AtEnd()) return shown;
    const DateTime asUtc(shown.Ticks(), DateKind::Utc);
    if (reader.Take('Z')) return asUtc;
    const bool ahead = reader.Take('+');
    const int hours = ahead ? reader.Digits(2) : reader.TwoDigitsAfter('-');
    const TimeSpan offset(0, hours, reader.TwoDigitsAfter(':'), 0);
    return (ahead ? asUtc - offset : asUtc + offset).ToLocalTime();
}

DateTime ReadIso(Reader& reader) {
    const int year = reader.Digits(4);
    const int month = reader.TwoDigitsAfter('-');
    const int day = reader.TwoDigitsAfter('-');
    if (reader.AtEnd()) return DateTime(year, month, day);

    const int hour = reader.TwoDigitsAfter('T');
    const int minute = reader.TwoDigitsAfter(':');
    // C++ leaves the order of arguments open, so only one of them may read; the other parts are
    // read in statements before.
    DateTime shown(year, month, day, hour, minute, reader.TwoDigitsAfter(':'));
    if (reader.Take('.')) shown += ReadFraction(reader);
    return ApplyZone(reader, shown);
}

}  // namespace

std::string DateTime::ToIso() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss");
    if (const std::int64_t fraction = ticks % TimeSpan::TicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // The fraction is not 0 here, so the trimming stops at a digit: ".2500000" becomes ".25".
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == DateKind::Utc) text += 'Z';
    if (kind == DateKind::Local) {
        const TimeSpan offset = *this - ToUniversalTime();
        // The sign comes from the whole span, since the hours of -00:30 are 0 and would lose it.
        text += fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    try {
        Reader reader(text);
        const DateTime date = ReadIso(reader);
        // Anything left after a complete date makes the whole text invalid.
        return reader.AtEnd() ? std::optional(date) : std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // Each field is padded to the length of its name, so year 33 fills yyyy as 0033. Names are
    // replaced wherever they stand, even inside a word. The inserted digits match no name, so the
    // search ends.
    for (const auto& [name, value] : fields)
        for (auto at = text.find(name); at != text.npos; at = text.find(name, at))
            text.replace(at, name.size(), fmt::format("{:0{}}", value, name.size()));
    return text;
}

}  // namespace Engine
