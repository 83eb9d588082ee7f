/*
 * Turns counts and spans of time into text for labels, with Number and MinutesAndSeconds as the
 * pieces that the other two build on.
 */
#include "theme/format.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kit {

std::string Number(std::int64_t value) {
    std::string text = std::to_string(value);
    // The minus sign must not gain a comma: for -123 the loop starts at 1 and stops at once, while
    // -1234 becomes -1,234.
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string MinutesAndSeconds(std::int64_t seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string Duration(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    // 90000 seconds are 25 hours, so this reads 1d 1h.
    if (hours >= 24) return fmt::format("{}d {}h", hours / 24, hours % 24);
    if (hours >= 1) return fmt::format("{}h {}m", hours, minutes % 60);
    return MinutesAndSeconds(seconds);
}

std::string Coins(std::int64_t amount) {
    return "<sprite name=\"CoinUI\"> " + Number(amount);
}

}  // namespace Kit
