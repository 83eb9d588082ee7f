#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/platform/date_time.h"
#include "engine/storage/prefs.h"

namespace Gonflo {

/// Base of a record that is kept as one JSON object in the saved preferences. Nothing here flushes.
///
/// `T` names its fields, in their saved order, in `static void ListFields(auto& self, auto field)`, and calls `Load`
/// in its constructor, once they have their defaults.
template <class T>
class StorableState {
public:
    std::string ToString() const {
        Engine::Json document = Engine::Json::Object();
        T::ListFields(static_cast<const T&>(*this),
                      [&](std::string_view name, const auto& field) { document.Set(name, Write(field)); });
        return document.Dump();
    }
    void Save() const { Engine::Prefs::SetString(prefsKey, ToString()); }
    /// Deletes what is saved; the record keeps its values.
    void Clear() const { Engine::Prefs::DeleteKey(prefsKey); }

protected:
    explicit StorableState(std::string key) : prefsKey(std::move(key)) {}

    /// A member that is missing or unreadable leaves its field as it is.
    void Load() {
        const auto document = Engine::Json::TryParse(Engine::Prefs::GetString(prefsKey));
        if (!document || !document->IsObject()) return;
        T::ListFields(static_cast<T&>(*this), [&](std::string_view name, auto& field) {
            try {
                if (const Engine::Json* member = document->Find(name)) Read(*member, field);
            } catch (const Engine::JsonError&) {
            }
        });
    }

private:
    static Engine::Json Write(Engine::DateTime date) { return date.ToIso(); }
    static Engine::Json Write(const auto& value) { return value; }

    static void Read(const Engine::Json& member, Engine::DateTime& date) {
        date = Engine::DateTime::ParseIso(member.As<std::string>()).value_or(date);
    }
    template <class Field>
    static void Read(const Engine::Json& member, Field& field) {
        field = member.As<Field>();
    }

    std::string prefsKey;
};

}  // namespace Gonflo
