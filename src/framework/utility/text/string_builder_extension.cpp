/*
 * Converts between UTF-8 texts and UTF-16 builders. Texts are converted before they are appended
 * or searched for, and Substring converts back on the way out.
 */
#include "framework/utility/text/string_builder_extension.h"

#include "engine/text/utf8.h"

namespace Gonflo::Utils {
namespace {

constexpr char32_t HighSurrogates = 0xd800;
constexpr char32_t LowSurrogates = 0xdc00;
constexpr char32_t SurrogateBits = 0x3ff;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t Replacement = 0xfffd;

bool IsIn(char32_t surrogates, char32_t unit) {
    return (unit & ~SurrogateBits) == surrogates;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = Engine::Utf8::Take(text);
        if (character < FirstPaired) {
            units += char16_t(character);
        } else {
            // U+1F600 less 0x10000 is 0xf600, whose upper bits give 0xd83d; the low ten bits give
            // 0xde00. The low half needs no subtraction, as 0x10000 has no bits there.
            units += char16_t(HighSurrogates + ((character - FirstPaired) >> 10));
            units += char16_t(LowSurrogates + (character & SurrogateBits));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // The length must be checked before the next unit is read. A pair uses up both units
        // through ++i, while after a lone half the next unit is read on its own.
        if (IsIn(HighSurrogates, character) && i + 1 < units.size() && IsIn(LowSurrogates, units[i + 1]))
            character = FirstPaired + ((character & SurrogateBits) << 10 | (units[++i] & SurrogateBits));
        else if (IsIn(HighSurrogates, character) || IsIn(LowSurrogates, character))
            character = Replacement;
        Engine::Utf8::Append(text, character);
    }
    return text;
}

void StringBuilderExtension::Append(StringBuilder& builder, std::span<const std::string> texts) {
    for (const std::string& text : texts) builder += ToUtf16(text);
}

int StringBuilderExtension::IndexOf(const StringBuilder& builder, std::string_view value, int startIndex) {
    // A negative start counts as 0, and one past the end finds nothing.
    const std::size_t found = builder.find(ToUtf16(value), std::size_t(std::max(startIndex, 0)));
    return found == builder.npos ? -1 : int(found);
}

std::string StringBuilderExtension::Substring(const StringBuilder& builder, int startingIndex, int length) {
    // Subtracting avoids a sum that could overflow. A start past the end leaves a negative
    // remainder, which even a length of 0 exceeds.
    if (startingIndex < 0 || length < 0 || length > std::ssize(builder) - startingIndex)
        throw std::out_of_range("The range lies outside the builder");
    return ToUtf8(builder.substr(startingIndex, length));
}

}  // namespace Gonflo::Utils
