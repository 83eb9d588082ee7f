/*
 * Reads a text once from left to right, turning it into characters with one look each. Opening and
 * closing tags change stacks of open values, and each character added takes the innermost value of
 * each stack. What cannot be read as a tag falls through and is added as plain characters.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace Engine {
namespace {

constexpr float LargestScale = 10;

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseScale(std::string_view value, float size) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // `from_chars` accepts a leading minus but no plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    if (std::from_chars(value.begin(), value.end(), number).ec != std::errc()) return {};
    const float scale = value.ends_with('%') ? number / 100 : relative ? 1 + number / size : number / size;
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero,
    // negative and oversized scales.
    if (!(scale > 0 && scale <= LargestScale)) return {};
    return scale;
}

/// The values of one kind of tag that are open, the innermost last.
template <class T>
class OpenTags {
public:
    // False for a value that could not be read. Nothing is pushed then, and the tag is shown as
    // text.
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    // True even with nothing open, so a stray closing tag vanishes from the text.
    bool Close() {
        if (!values.empty()) values.pop_back();
        return true;
    }
    std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional<T>(values.back()); }

private:
    std::vector<T> values;
};

class Parser {
public:
    Parser(Markup& markup, float size) : markup(markup), size(size) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t tagEnd = text.front() == '<' ? text.find('>') : text.npos;
            // When this fails on a `<`, the branch below takes just that one character, and
            // reading goes on inside the brackets.
            if (tagEnd != text.npos && Apply(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
            } else if (const char32_t character = Utf8::Take(text); character != '\r') {
                Add(character == '\t' ? ' ' : character);
            }
        }
    }

private:
    /// False for what is not a tag.
    bool Apply(std::string_view tag) {
        // Splits at the first `=`, which is why `<sprite name="x">` arrives below under the name
        // "sprite name".
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
        // Each kind of tag has a stack of its own, so tags of different kinds may overlap without
        // closing one another.
        if (name == "color") return colors.Open(Color::Parse(value));
        if (name == "/color") return colors.Close();
        if (name == "size") return scales.Open(ParseScale(value, size));
        if (name == "/size") return scales.Close();
        if (name == "b") return bolds.Open(true);
        if (name == "/b") return bolds.Close();
        if (name == "link") return links.Open(Remember(value));
        if (name == "/link") return links.Close();
        if (name == "br") return Add('\n');
        if (name == "sprite" || name == "sprite name") return Add(Markup::SpriteCharacter, Remember(value));
        return false;
    }

    bool Add(char32_t character, int sprite = -1) {
        markup.characters += character;
        // Grows together with `characters`, so one index serves both.
        markup.looks.push_back({.scale = scales.Innermost().value_or(1),
                                .color = colors.Innermost(),
                                .bold = bolds.Innermost().has_value(),
                                .link = links.Innermost().value_or(-1),
                                .sprite = sprite});
        return true;
    }

    int Remember(std::string_view name) {
        // Repeated names are stored again, so two links with the same id keep different indices.
        markup.names.emplace_back(name);
        return int(markup.names.size()) - 1;
    }

    Markup& markup;
    float size;
    OpenTags<Color> colors;
    OpenTags<float> scales;
    OpenTags<bool> bolds;
    OpenTags<int> links;
};

}  // namespace

void Markup::Parse(std::string_view text, float size) {
    // Emptied first, so one `Markup` can be used again. Indices from an earlier parse no longer
    // hold.
    characters.clear();
    looks.clear();
    names.clear();
    Parser(*this, size).Read(text);
}

}  // namespace Engine
