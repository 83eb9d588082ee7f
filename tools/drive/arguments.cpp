/*
 * Reads a command line from the front: a word, a number or all the remaining text at a time.
 * `rest` is kept trimmed at both ends, so that when it is empty no word is left. It is a view, so
 * the line must outlive the object.
 */
#include "drive/arguments.h"

#include <charconv>
#include <cmath>

namespace Drive {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr double LargestNumber = 1e11;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

std::string Arguments::Word() {
    if (rest.empty()) throw CommandError("a word is missing");
    const std::string word(rest.substr(0, rest.find_first_of(Blanks)));
    rest = Trimmed(rest.substr(word.size()));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // A tail, as in "3x", leaves `stop` short of the end. The comparison is negated so that NaN,
    // which compares false, is refused too.
    if (error != std::errc() || stop != end || !(std::abs(number) <= LargestNumber))
        throw CommandError("not a usable number: " + word);
    return number;
}

std::string Arguments::Rest() {
    if (rest.empty()) throw CommandError("a text is missing");
    return std::string(std::exchange(rest, {}));
}

int Arguments::Count() const {
    int count = 0;
    // Words are taken from a copy, so counting does not use them up.
    for (Arguments ahead = *this; !ahead.rest.empty(); ahead.Word()) ++count;
    return count;
}

}  // namespace Drive
