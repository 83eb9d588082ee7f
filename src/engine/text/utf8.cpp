/*
 * Converts between UTF-8 and code points one character at a time, `Take` from the front of a view
 * and `Append` to the end of a string.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xfffd;

}  // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, so the next call starts with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

void Append(std::string& text, char32_t character) {
    // U+20AC has two trailing bytes and becomes E2 82 AC.
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    const unsigned lead = trailing == 0 ? 0 : 0xff80 >> trailing;
    text += char(lead | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += char(0x80 | (character >> 6 * i & 0x3f));
}

}  // namespace Engine::Utf8
