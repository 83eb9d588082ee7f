#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/math.h"

namespace Engine {

/// Malformed text, or a value that is not what its reader asked for. The message names the file and the place.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in the order they were added.
///
/// A parsed value remembers where it stood ("rooms/a.json: pieces[2].at"), and a read of the wrong type throws a
/// `JsonError` that says so.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    // None of these is inline: each would have every source file compile the variant's machinery again.
    Json();
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Written with the digits that single precision needs: 0.1, not 0.10000000149.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// `source` names the text in errors.
    static Json Parse(std::string_view text, std::string_view source = {});
    static std::optional<Json> TryParse(std::string_view text);
    /// The places, as in "Energy.maxEnergy", of the keys that a text gives twice in one object. Parsing keeps the last.
    /// Nothing for text that does not parse.
    static std::vector<std::string> RepeatedKeys(std::string_view text);
    /// On one line, or indented by that many spaces.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<std::vector<Json>>(value); }
    bool IsObject() const { return std::holds_alternative<std::vector<Member>>(value); }

    /// `T` is bool, int, int64, float, double, string, Vec2 or Vec3 (arrays of numbers), Color ("#rrggbb"), or a vector
    /// of those. A number must fit: 2.0 reads as an int, 2.5 does not.
    template <class T>
    T As() const {
        T result{};
        Read(result);
        return result;
    }
    /// The member as a `T`, or `fallback` when it is absent.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Json* member = Find(key);
        return member ? member->As<T>() : fallback;
    }
    /// Reads the member into `field`, which stays as it is when the member is absent.
    template <class T>
    void ReadInto(std::string_view key, T& field) const {
        if (const Json* member = Find(key)) field = member->As<T>();
    }
    /// The value paired with this string: `json.OneOf<Side>({{"left", Side::Left}, {"right", Side::Right}})`.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string text = As<std::string>();
        for (const auto& [name, choice] : choices)
            if (name == text) return choice;
        Fail("unknown value \"" + text + "\"");
    }

    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    /// Null when there is no such member.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Throws when there is no such member or item.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    /// Throws for a member that is in neither list.
    void AllowOnly(std::initializer_list<std::string_view> keys, std::span<const std::string_view> more = {}) const;
    /// Throws a `JsonError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Adds or replaces a member; null becomes an object first.
    Json& Set(std::string_view key, Json member);
    /// Appends an item; null becomes an array first.
    Json& Push(Json item);

    /// Numbers compare by value, and the order of members does not matter.
    bool operator==(const Json& other) const;

private:
    friend class JsonCodec;
    struct Place;

    void Read(bool& out) const;
    void Read(int& out) const;
    void Read(std::int64_t& out) const;
    void Read(float& out) const;
    void Read(double& out) const;
    void Read(std::string& out) const;
    void Read(Vec2& out) const;
    void Read(Vec3& out) const;
    void Read(Color& out) const;
    template <class T>
    void Read(std::vector<T>& out) const {
        for (const Json& item : Items()) out.push_back(item.As<T>());
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>> value;
    std::shared_ptr<const Place> place;
};

}  // namespace Engine
