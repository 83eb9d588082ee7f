#pragma once

#include <cstdint>
#include <string>

namespace Kit {

/// "1,240".
std::string Number(std::int64_t value);
/// "12:05", however many the minutes.
std::string MinutesAndSeconds(std::int64_t seconds);
/// The two largest units: "2d 5h", "5h 12m", and under an hour "12:05". Less than nothing reads "0:00".
std::string Duration(std::int64_t seconds);
/// A number behind an inline coin, for any label.
std::string Coins(std::int64_t amount);

}  // namespace Kit
