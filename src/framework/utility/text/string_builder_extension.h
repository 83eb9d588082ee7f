#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Gonflo::Utils {

/// Texts are UTF-8, but a builder holds UTF-16 units, and its indices and lengths count those.
using StringBuilder = std::u16string;

std::u16string ToUtf16(std::string_view text);
/// Half of a surrogate pair reads as U+FFFD.
std::string ToUtf8(std::u16string_view units);

namespace StringBuilderExtension {

void Append(StringBuilder& builder, std::span<const std::string> texts);
inline bool IsNullOrEmpty(const StringBuilder& builder) {
    return builder.empty();
}
/// -1 when `value` does not occur at or after `startIndex`.
int IndexOf(const StringBuilder& builder, std::string_view value, int startIndex);
/// Throws `std::out_of_range` for a range that leaves the builder.
std::string Substring(const StringBuilder& builder, int startingIndex, int length);

}  // namespace StringBuilderExtension
}  // namespace Gonflo::Utils
