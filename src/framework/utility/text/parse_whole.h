#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Framework {

/// The number that all of `text` spells; nothing when it is out of range or has anything else in it. A whole number may
/// be given a base.
template <class T>
std::optional<T> ParseWhole(std::string_view text, auto... base) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace Framework
