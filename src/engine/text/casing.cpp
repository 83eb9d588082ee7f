/*
 * Changes the case of UTF-8 text one character at a time. The four public functions share one
 * loop, which copies tags untouched and passes every other character to a small function; sentence
 * and title case keep their state in that function, so it carries across tags.
 */
#include "engine/text/casing.h"

#include <clocale>
#include <cwctype>

#include "engine/text/utf8.h"

namespace Engine {
namespace {

/// The same rules on every machine, whatever its language.
locale_t Unicode() {
    static const locale_t locale = [] {
        // A locale object of its own leaves the process's global locale alone. It is made once and
        // kept until the process ends.
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

char32_t Upper(char32_t character) {
    return towupper_l(character, Unicode());
}

char32_t Lower(char32_t character) {
    return towlower_l(character, Unicode());
}

/// Passes each character outside the markup through `change`, along with the text from that character on.
template <class Change>
std::string Recase(std::string_view text, Change change) {
    std::string result;
    while (!text.empty()) {
        // A `<` with no `>` after it is no tag, and goes through as an ordinary character.
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : text.npos;
        if (tagEnd != text.npos) {
            result += text.substr(0, tagEnd + 1);
            text.remove_prefix(tagEnd + 1);
        } else {
            // Copied before `Take` moves `text` on, so that this view still begins with the
            // character being changed.
            const std::string_view rest = text;
            Utf8::Append(result, change(Utf8::Take(text), rest));
        }
    }
    return result;
}

bool IsInWord(char32_t character) {
    // Both apostrophes count, so the t in "don't" does not start a new word.
    return iswalnum_l(character, Unicode()) || character == '\'' || character == U'’';
}

bool StartsWithWordInCapitals(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = Utf8::Take(text);
        if (!IsInWord(character)) break;
        // Digits and apostrophes have no upper case and so pass.
        if (Upper(character) != character) return false;
    }
    return true;
}

}  // namespace

std::string ToUpperCase(std::string_view text) {
    return Recase(text, [](char32_t character, std::string_view) { return Upper(character); });
}

std::string ToLowerCase(std::string_view text) {
    return Recase(text, [](char32_t character, std::string_view) { return Lower(character); });
}

std::string ToSentenceCase(std::string_view text) {
    return Recase(text, [first = true](char32_t character, std::string_view) mutable {
        return std::exchange(first, false) ? Upper(character) : Lower(character);
    });
}

std::string ToTitleCase(std::string_view text) {
    return Recase(text, [inWord = false, capitals = false](char32_t character, std::string_view rest) mutable {
        // The exchange tells whether the character before was in a word, and stores the answer for
        // this one. "the NASA hELLO" becomes "The NASA Hello": capitals are judged once, at the
        // start of each word.
        if (std::exchange(inWord, IsInWord(character))) return capitals ? character : Lower(character);
        capitals = StartsWithWordInCapitals(rest);
        return Upper(character);
    });
}

}  // namespace Engine
