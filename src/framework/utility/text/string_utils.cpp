/*
 * Text helpers for URLs, times, raw bytes, patterns and literals. The query and server parsers
 * build on Split, whose pieces are views into the caller's text, and copy what they return. Glob
 * matching and comparison without case pass both sides through FoldCase. GetBytes and ToLiteral
 * work on UTF-16 units, so a character beyond U+FFFF counts as two there.
 */
#include "framework/utility/text/string_utils.h"

#include "engine/text/casing.h"
#include "engine/text/utf8.h"
#include "framework/utility/text/parse_whole.h"

namespace Gonflo::Utils::StringUtils {
namespace {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Works on bytes, so "é" becomes %C3%A9. The ASCII test keeps the locale that isalnum
        // follows from letting other bytes through.
        const bool isUnreserved =
            byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(byte) != text.npos);
        encoded += isUnreserved ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // An escape needs a percent sign and two hex digits. Anything else is kept, so "100%" and
        // "%zz" come out unchanged, and a plus sign does not become a space.
        const auto byte = text.size() > 2 && text[0] == '%' ? Framework::ParseWhole<std::uint8_t>(text.substr(1, 2), 16)
                                                            : std::nullopt;
        decoded += byte ? char(*byte) : text[0];
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

/// A character at a time, because `ToUpperCase` spares what stands in angle brackets.
std::u16string FoldCase(std::string_view text) {
    std::string folded;
    while (!text.empty()) {
        std::string character;
        Engine::Utf8::Append(character, Engine::Utf8::Take(text));
        folded += Engine::ToUpperCase(character);
    }
    return ToUtf16(folded);
}

bool MatchesGlob(std::u16string pattern, std::u16string_view value) {
    std::size_t doubled = pattern.find(u"**");
    if (doubled == pattern.npos && std::ranges::count(pattern, u'/') != std::ranges::count(value, u'/')) return false;
    for (; doubled != pattern.npos; doubled = pattern.find(u"**", doubled + 1)) pattern.erase(doubled, 1);

    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'*') {
            // Tries each rest of the value, from the empty one to all that is left. `tail` starts
            // one past the end because the condition lowers it before the body runs.
            for (std::size_t tail = value.size() + 1; tail-- > i;)
                if (MatchesGlob(pattern.substr(i + 1), value.substr(tail))) return true;
            return false;
        }
        if (i >= value.size() || (pattern[i] != u'?' && pattern[i] != value[i])) return false;
    }
    return pattern.size() == value.size();
}

}  // namespace

std::string DictionaryToQuery(const Pairs& dictionary) {
    // The format puts & before a pair, so the first one is cut off. An empty dictionary is handled
    // apart, as substr(1) throws on an empty string.
    return dictionary.empty() ? "" : DictToString(dictionary, "&{0}={1}").substr(1);
}

Pairs QueryToDictionary(std::string_view query) {
    Pairs dictionary;
    for (const std::string_view piece : Split(query, '&')) {
        if (piece.empty()) continue;
        const std::vector<std::string_view> parts = Split(piece, '=');
        const std::string key = PercentDecode(parts[0]);
        // A repeated key keeps its first place but takes its last value: "a=1&b=2&a=3" gives a=3,
        // then b=2. Keys are compared decoded.
        auto entry = std::ranges::find(dictionary, key, &Pairs::value_type::first);
        if (entry == dictionary.end()) entry = dictionary.emplace(entry, key, "");
        entry->second = parts.size() > 1 ? PercentDecode(parts[1]) : "";
    }
    return dictionary;
}

std::string GetJoinedUrlParams(const Pairs& parameters) {
    std::string joined;
    // The leading & stays, so the result can follow other parameters. Only values are encoded;
    // keys must already fit a URL.
    for (const auto& [key, value] : parameters) joined += fmt::format("&{}={}", key, PercentEncode(value));
    return joined;
}

std::string FixBaseUri(std::string_view uri) {
    // An empty `uri` stays empty, because EndsWith holds either way round.
    return std::string(uri) + (EndsWith(uri, "/") ? "" : "/");
}

std::string CombineUri(std::string_view baseUri, std::string_view relativeUri) {
    while (relativeUri.starts_with('/')) relativeUri.remove_prefix(1);
    return FixBaseUri(baseUri).append(relativeUri);
}

Server ParseServer(std::string_view input) {
    if (input.empty()) return {};
    const std::vector<std::string_view> pieces = Split(input, ':');
    // "host:80" gives port 80; a port that is missing or no whole number gives 0.
    return {std::string(pieces[0]), pieces.size() > 1 ? Framework::ParseWhole<int>(pieces[1]).value_or(0) : 0};
}

std::string GetIsoTimeStr(Engine::DateTime date) {
    return date.Format("yyyyMMddTHHmmssZ");
}

std::string GetIsoTimeStr(std::string_view day) {
    // The length is checked first, so that a short text is reported as an invalid argument and not
    // as a substr out of range.
    const auto date =
        day.size() != 8
            ? std::nullopt
            : Engine::DateTime::ParseIso(fmt::format("{}-{}-{}", day.substr(0, 4), day.substr(4, 2), day.substr(6)));
    if (!date) throw std::invalid_argument(fmt::format("\"{}\" is no day in the form yyyyMMdd", day));
    return GetIsoTimeStr(*date);
}

std::vector<std::uint8_t> GetBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // Low byte first, the order that GetString reads: "A" becomes 0x41, 0x00.
    for (const char16_t unit : ToUtf16(text)) bytes.insert(bytes.end(), {std::uint8_t(unit), std::uint8_t(unit >> 8)});
    return bytes;
}

std::string GetString(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) throw std::invalid_argument("UTF-16 text has an even number of bytes");
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) units += char16_t(bytes[i] | bytes[i + 1] << 8);
    return ToUtf8(units);
}

bool StartsWith(std::string_view a, std::string_view b) {
    // Either text may begin the other, so "ab" and "abc" match in both orders, and an empty text
    // matches every other.
    return a.starts_with(b) || b.starts_with(a);
}

bool EndsWith(std::string_view a, std::string_view b) {
    return a.ends_with(b) || b.ends_with(a);
}

bool Contains(std::string_view source, std::string_view toCheck, Comparison comparison) {
    if (comparison == Comparison::Exact) return source.find(toCheck) != source.npos;
    return FoldCase(source).find(FoldCase(toCheck)) != std::u16string::npos;
}

bool IsWildcard(std::string_view path) {
    return path.find_first_of("?*") != path.npos;
}

bool GlobMatch(std::string_view pattern, std::string_view value) {
    return MatchesGlob(FoldCase(pattern), FoldCase(value));
}

std::string ToLiteral(std::string_view text) {
    using namespace std::literals;
    // Both tables share one index, so a new entry needs the same place in each. The sv suffix
    // keeps the leading \0 from ending the text.
    constexpr std::u16string_view Special = u"\0\a\b\t\n\v\f\r\"'\\"sv;
    constexpr std::string_view Letters = "0abtnvfr\"'\\";

    std::string literal = "\"";
    for (const char16_t unit : ToUtf16(text)) {
        if (const std::size_t special = Special.find(unit); special != Special.npos)
            literal += {'\\', Letters[special]};
        else if (unit >= ' ' && unit <= '~')
            literal += char(unit);
        else
            literal += fmt::format("\\u{:04x}", unsigned(unit));
    }
    return literal + '"';
}

}  // namespace Gonflo::Utils::StringUtils
