/*
 * Parses text into a tree of Json values, reads them out as typed values, and writes them back as
 * text. JsonCodec is the one place that handles the parser's own types: Import turns its tree into
 * ours and Export does the reverse. Import also gives each value a Place, which Fail uses to say
 * where in the source a wrong value stands. The Read overloads check kind and range and report
 * through Fail, so a caller gets a usable value or a JsonError. Values built in code have no
 * Place, and their errors carry just the problem.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace Engine {

// One link in the chain from a value up to its source. Places are shared and point upwards, so a
// value copied out of its document can still name its origin after the document is gone.
struct Json::Place {
    std::shared_ptr<const Place> parent;
    /// The source at the top; below it ".key" or "[index]".
    std::string step;

    // The top adds nothing, as its step is the source. For the 5 in {"a":[5]} the steps ".a" and
    // "[0]" join to ".a[0]".
    std::string Path() const { return parent ? parent->Path() + step : ""; }
    const std::string& Source() const { return parent ? parent->Source() : step; }
};

/// Converts between our values and the parser's.
class JsonCodec {
public:
    using Raw = nlohmann::ordered_json;

    static Json Parse(std::string_view text, std::string_view source) {
        const std::string prefix = source.empty() ? "" : fmt::format("{}: ", source);
        // Values are converted and freed recursively, so damaged text must not nest without bound.
        const auto limitDepth = [&](int depth, Raw::parse_event_t, Raw&) {
            if (depth > MaxDepth) throw JsonError(prefix + "nested too deeply");
            return true;
        };
        try {
            return Import(Raw::parse(text, limitDepth), nullptr, std::string(source));
        } catch (const Raw::exception& failure) {
            const std::string_view message = failure.what();
            // The parser's messages open with a tag in square brackets; the text after it is kept.
            throw JsonError(prefix + std::string(message.substr(message.find("] ") + 2)));
        }
    }

    // Integers are tested before numbers, because an integer also counts as a number and would
    // otherwise be written as 5.0 instead of 5.
    static Raw Export(const Json& json) {
        if (json.IsArray()) {
            Raw array = Raw::array();
            for (const Json& item : json.Items()) array.push_back(Export(item));
            return array;
        }
        if (json.IsObject()) {
            Raw object = Raw::object();
            for (const auto& [key, member] : json.Members()) object[key] = Export(member);
            return object;
        }
        if (json.IsBool()) return json.As<bool>();
        if (json.IsInteger()) return json.As<std::int64_t>();
        if (json.IsNumber()) return json.As<double>();
        if (json.IsString()) return json.As<std::string>();
        return nullptr;
    }

    // The parsed tree keeps one member for each key, so repeats can be seen only while parsing. A
    // stack of open objects and arrays follows the parser, each with its path and the keys met so
    // far. In {"a":{"b":1,"b":2}} the inner object has the path ".a", and the second b is reported
    // as "a.b". A key that occurs three times is reported twice. Text that does not parse gives an
    // empty list.
    static std::vector<std::string> RepeatedKeys(std::string_view text) {
        struct Level {
            std::string path;
            std::set<std::string> keys;
            bool isObject;
        };
        std::vector<Level> levels;
        std::string lastKey;
        std::vector<std::string> repeated;
        // The path of the value being read, from the innermost open level. Array items share "[]",
        // without an index.
        const auto here = [&] {
            if (levels.empty()) return std::string();
            return levels.back().isObject ? levels.back().path + "." + lastKey : levels.back().path + "[]";
        };
        const auto follow = [&](int depth, Raw::parse_event_t event, Raw& parsed) {
            if (depth > MaxDepth) throw JsonError("nested too deeply");
            switch (event) {
                case Raw::parse_event_t::object_start:
                case Raw::parse_event_t::array_start:
                    // The path is worked out before the push, while the enclosing level is still
                    // on top.
                    levels.push_back({here(), {}, event == Raw::parse_event_t::object_start});
                    break;
                case Raw::parse_event_t::object_end:
                case Raw::parse_event_t::array_end: levels.pop_back(); break;
                case Raw::parse_event_t::key:
                    lastKey = parsed.get<std::string>();
                    if (!levels.back().keys.insert(lastKey).second) repeated.push_back(here().substr(1));
                    break;
                default: break;
            }
            return true;
        };
        try {
            [[maybe_unused]] const Raw whole = Raw::parse(text, follow);
        } catch (const std::exception&) {
            return {};
        }
        return repeated;
    }

private:
    static constexpr int MaxDepth = 64;

    // The step is this value's own part of the path, and at the top it is the source. A null
    // matches none of the branches and keeps the default value.
    static Json Import(const Raw& raw, std::shared_ptr<const Json::Place> parent, std::string step) {
        Json json;
        json.place = std::make_shared<Json::Place>(std::move(parent), std::move(step));
        if (raw.is_array()) {
            auto& items = json.value.emplace<std::vector<Json>>();
            // The size before the push is the index that the new item will take.
            for (const Raw& item : raw) items.push_back(Import(item, json.place, fmt::format("[{}]", items.size())));
        } else if (raw.is_object()) {
            auto& members = json.value.emplace<std::vector<Json::Member>>();
            for (const auto& [key, member] : raw.items())
                members.emplace_back(key, Import(member, json.place, "." + key));
        } else if (raw.is_boolean()) {
            json.value = raw.get<bool>();
        } else if (raw.is_number_integer() && !(raw.is_number_unsigned() && raw.get<std::int64_t>() < 0)) {
            json.value = raw.get<std::int64_t>();
        } else if (raw.is_number()) {
            // Whole numbers beyond the signed 64-bit range arrive here too. 9223372036854775808
            // turns negative when read as signed, which the test above notices, so it is kept as a
            // double.
            json.value = raw.get<double>();
        } else if (raw.is_string()) {
            json.value = raw.get<std::string>();
        }
        return json;
    }
};

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(std::int64_t(value)) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}

// Goes through the shortest digits that identify the float, so 0.1f is stored as 0.1. A direct
// conversion would store and print 0.10000000149011612.
Json::Json(float number) {
    const std::string digits = fmt::format("{}", number);
    std::from_chars(digits.data(), digits.data() + digits.size(), value.emplace<double>());
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.value = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.value = std::vector<Member>(members);
    return object;
}

Json Json::Parse(std::string_view text, std::string_view source) {
    return JsonCodec::Parse(text, source);
}

std::vector<std::string> Json::RepeatedKeys(std::string_view text) {
    return JsonCodec::RepeatedKeys(text);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are written as the replacement character; by default the
    // library would throw.
    return JsonCodec::Export(*this).dump(indent, ' ', false, JsonCodec::Raw::error_handler_t::replace);
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray()) Fail("expected an array");
    return std::get<std::vector<Json>>(value);
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject()) Fail("expected an object");
    return std::get<std::vector<Member>>(value);
}

// Searches in order, so the first of several equal keys wins. A member that holds null is still
// found; a null pointer means that the key is absent. Throws if this is not an object.
const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, member] : Members())
        if (name == key) return &member;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

const Json& Json::operator[](std::size_t index) const {
    // Asking for index 2 of a two-item array says "expected at least 3 items".
    if (index >= Items().size()) Fail(fmt::format("expected at least {} items", index + 1));
    return Items()[index];
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys, std::span<const std::string_view> more) const {
    // The failure is raised on the member, not on this object, so the message leads to the unknown
    // field itself.
    for (const auto& [name, member] : Members())
        if (std::ranges::count(keys, name) + std::ranges::count(more, name) == 0) member.Fail("unknown field");
}

// Puts the source and the path before the problem, leaving out whichever is empty. For the source
// "t.json" and the path ".moves[0].price" the message begins "t.json: moves[0].price: ".
void Json::Fail(std::string_view problem) const {
    std::string where;
    if (place) {
        std::string path = place->Path();
        if (path.starts_with('.')) path.erase(0, 1);
        for (const std::string& part : {place->Source(), path})
            if (!part.empty()) where += part + ": ";
    }
    throw JsonError(where + std::string(problem));
}

// A null becomes an object first; other kinds throw in Find. An existing member is replaced where
// it stands, so the order of keys is kept. The cast is sound because this object is not const
// here.
Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = std::vector<Member>();
    if (const Json* existing = Find(key)) {
        const_cast<Json&>(*existing) = std::move(member);
    } else {
        std::get<std::vector<Member>>(value).emplace_back(key, std::move(member));
    }
    return *this;
}

Json& Json::Push(Json item) {
    // Lets an array grow from a default value. Anything else that is not an array throws in Items.
    if (IsNull()) value = std::vector<Json>();
    const_cast<std::vector<Json>&>(Items()).push_back(std::move(item));
    return *this;
}

// Ignores where the values came from and the order of an object's keys. An integer equals a double
// of the same value, so 1 equals 1.0, also inside arrays and objects, whose elements are compared
// by this same operator. Comparing the sizes first keeps an object from matching one that has
// further members.
bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return As<double>() == other.As<double>();
    if (!IsObject() || !other.IsObject()) return value == other.value;
    return Members().size() == other.Members().size() && std::ranges::all_of(Members(), [&](const Member& member) {
               const Json* counterpart = other.Find(member.first);
               return counterpart && *counterpart == member.second;
           });
}

void Json::Read(bool& out) const {
    if (!IsBool()) Fail("expected true or false");
    out = std::get<bool>(value);
}

void Json::Read(int& out) const {
    // Reading the wide type first means that 3.0 is accepted as 3, while 3000000000 is refused
    // instead of wrapping.
    const auto wide = As<std::int64_t>();
    if (!std::in_range<int>(wide)) Fail("the number is too large");
    out = int(wide);
}

void Json::Read(std::int64_t& out) const {
    if (IsInteger()) {
        out = std::get<std::int64_t>(value);
        return;
    }
    const double number = As<double>();
    // Checked before the cast, which is undefined for a double out of range; 0x1p63 is the first
    // one past the largest 64-bit integer. NaN fails the first test, as it equals nothing, and
    // infinity fails the second.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) Fail("expected a whole number");
    out = std::int64_t(number);
}

void Json::Read(float& out) const {
    out = float(As<double>());
    // A number that fits a double may still be too large for a float: 1e39 becomes infinite and is
    // refused.
    if (!std::isfinite(out)) Fail("the number is too large");
}

void Json::Read(double& out) const {
    if (!IsNumber()) Fail("expected a number");
    out = IsInteger() ? double(std::get<std::int64_t>(value)) : std::get<double>(value);
}

void Json::Read(std::string& out) const {
    if (!IsString()) Fail("expected a string");
    out = std::get<std::string>(value);
}

void Json::Read(Vec2& out) const {
    if (!IsArray() || Items().size() != 2) Fail("expected [x, y]");
    out = {Items()[0].As<float>(), Items()[1].As<float>()};
}

void Json::Read(Vec3& out) const {
    if (!IsArray() || Items().size() < 2 || Items().size() > 3) Fail("expected [x, y] or [x, y, z]");
    // With two items the loop ends before z, which keeps the value it had in out.
    for (std::size_t axis = 0; axis < Items().size(); ++axis) out[int(axis)] = Items()[axis].As<float>();
}

void Json::Read(Color& out) const {
    // A value that is not a string fails inside As, with the message for strings; text that is no
    // colour fails below.
    const std::optional<Color> color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour such as \"#ff8800\"");
    out = *color;
}

}  // namespace Engine
