/*
 * Packs bools, 64-bit integers and arrays into the ints and strings that Prefs stores. An array
 * becomes Base64 text whose first byte gives its type. For strings, that part holds one length per
 * entry, and the entries follow a '|', joined without separators. Both array readers go through
 * Unpack, which checks the type byte before they interpret the rest.
 */
#include "framework/utility/packed_prefs.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace Framework::PackedPrefs {

using namespace Engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t IntArrayType = 1;
constexpr std::uint8_t StringArrayType = 3;
constexpr int BytesPerInt = 4;
constexpr int LongestEntry = 255;

std::string ToBase64(const Bytes& bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // Old bits may stay in `bits`, because the mask picks out just the six wanted. An empty
        // int array is the single byte 1: it gives digit 0, 'A', and leaves two bits pending.
        for (pending += 8; pending >= 6; pending -= 6) text += Base64Digits[bits >> (pending - 6) & 63];
    }
    // Leftover bits are moved to the top of a last digit. For the byte 1, that is 1 << 4 = 16,
    // 'Q', and padding makes it "AQ==".
    if (pending > 0) text += Base64Digits[bits << (6 - pending) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two padding signs are removed; a further '=' is not among the digits and fails
    // below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    Bytes bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char digit : text) {
        const std::size_t value = Base64Digits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | std::uint32_t(value);
        // Bits short of a whole byte at the end are dropped: "AQ" carries 12 bits, gives the byte
        // 1 and leaves four.
        for (pending += 6; pending >= 8; pending -= 8) bytes.push_back(std::uint8_t(bits >> (pending - 8)));
    }
    return bytes;
}

/// Converts to an empty array of any kind, so that a reader can report and give up in one statement.
struct Unreadable {
    template <class T>
    operator std::vector<T>() const {
        return {};
    }
};

Unreadable Corrupt(std::string_view key) {
    Log::Error("Corrupt preference file for {}", key);
    return {};
}

/// The bytes after the type byte; nothing, with an error, for a text that is not an array of that type.
std::optional<Bytes> Unpack(std::string_view key, std::string_view text, std::uint8_t type, std::string_view kind) {
    const std::optional<Bytes> bytes = FromBase64(text);
    // Empty text decodes without failing but has no type byte, so it is ruled out before front()
    // is called.
    if (!bytes || bytes->empty())
        Corrupt(key);
    else if (bytes->front() != type)
        Log::Error("{} is not an array of {}", key, kind);
    else
        return Bytes(bytes->begin() + 1, bytes->end());
    return std::nullopt;
}

/// The UTF-16 units of the character that begins with this byte of UTF-8; 0 inside a character.
int UnitsOf(unsigned char byte) {
    // Bytes of the form 10xxxxxx continue a character. A lead byte from 0xf0 starts a four-byte
    // one, which takes a surrogate pair in UTF-16.
    return (byte & 0xc0) == 0x80 ? 0 : byte >= 0xf0 ? 2 : 1;
}

/// Takes that many UTF-16 units off the front of `text`, if it has them.
std::optional<std::string> TakeUnits(std::string_view& text, int units) {
    std::size_t length = 0;
    // Continuation bytes count 0, so they are still taken once `units` has reached 0, and the last
    // character stays whole. With one unit, "éa" yields both bytes of "é" and stops at "a".
    for (; length < text.size() && UnitsOf(text[length]) <= units; ++length) units -= UnitsOf(text[length]);
    // Units remain when the text ran out or the count would split a surrogate pair.
    if (units != 0) return std::nullopt;
    return std::string(std::exchange(text, text.substr(length)).substr(0, length));
}

}  // namespace

bool GetBool(std::string_view key, bool fallback) {
    return Prefs::GetInt(key, fallback) == 1;
}

void SetBool(std::string_view key, bool value) {
    Prefs::SetInt(key, value);
}

std::int64_t GetLong(std::string_view key, std::int64_t fallback) {
    // Unsigned, so that widening fills with zeros. 4294967295 is stored as low -1 and high 0; a
    // signed low half would turn it into -1. Each half has its own fallback.
    const std::uint32_t low = Prefs::GetInt(std::string(key) + "_lowBits", int(fallback));
    const std::int64_t high = Prefs::GetInt(std::string(key) + "_highBits", int(fallback >> 32));
    return high << 32 | low;
}

void SetLong(std::string_view key, std::int64_t value) {
    Prefs::SetInt(std::string(key) + "_lowBits", int(value));
    Prefs::SetInt(std::string(key) + "_highBits", int(value >> 32));
}

std::vector<int> GetIntArray(std::string_view key) {
    if (!Prefs::HasKey(key)) return {};
    const std::optional<Bytes> bytes = Unpack(key, Prefs::GetString(key), IntArrayType, "ints");
    if (!bytes) return {};
    if (bytes->size() % BytesPerInt != 0) return Corrupt(key);
    std::vector<int> values(bytes->size() / BytesPerInt);
    // The lowest byte comes first, as SetIntArray writes it: 2, 1, 0, 0 becomes 2 + (1 << 8) =
    // 258.
    for (std::size_t i = 0; i < bytes->size(); ++i) values[i / BytesPerInt] |= (*bytes)[i] << i % BytesPerInt * 8;
    return values;
}

void SetIntArray(std::string_view key, const std::vector<int>& values) {
    Bytes bytes{IntArrayType};
    for (const int value : values)
        for (int i = 0; i < BytesPerInt; ++i) bytes.push_back(std::uint8_t(value >> i * 8));
    Prefs::SetString(key, ToBase64(bytes));
}

std::vector<std::string> GetStringArray(std::string_view key) {
    if (!Prefs::HasKey(key)) return {};
    const std::string stored = Prefs::GetString(key);
    // Base64 has no '|', so the first one ends the lengths even when an entry contains that
    // character.
    const std::size_t bar = stored.find('|');
    const std::optional<Bytes> lengths = Unpack(key, stored.substr(0, bar), StringArrayType, "strings");
    if (!lengths) return {};
    // Must come before the substr below: npos + 1 wraps to 0, and the lengths would be read as
    // entries.
    if (bar == std::string::npos) return Corrupt(key);

    std::string_view joined = std::string_view(stored).substr(bar + 1);
    std::vector<std::string> values;
    for (const int length : *lengths) {
        std::optional<std::string> value = TakeUnits(joined, length);
        if (!value) return Corrupt(key);
        values.push_back(std::move(*value));
    }
    return values;
}

bool SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    Bytes lengths{StringArrayType};
    std::string joined;
    for (const std::string& value : values) {
        int units = 0;
        for (const char byte : value) units += UnitsOf(byte);
        // Each length has to fit in one byte. Nothing has been stored yet, so the old array
        // survives a refusal.
        if (units > LongestEntry) {
            Log::Error("An entry of {} is longer than {} characters", key, LongestEntry);
            return false;
        }
        lengths.push_back(std::uint8_t(units));
        joined += value;
    }
    // The list {"ab"} has the bytes 3 and 2 and is stored as "AwI=|ab".
    Prefs::SetString(key, ToBase64(lengths) + "|" + joined);
    return true;
}

}  // namespace Framework::PackedPrefs
