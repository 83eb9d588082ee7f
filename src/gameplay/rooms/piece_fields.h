#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Gonflo::Pieces {

/// A number or a size that must be there and above zero. Throws `JsonError`.
template <class T>
T Positive(const Engine::Json& entry, std::string_view field) {
    const T value = entry[field].As<T>();
    const Engine::Vec2 sides(value);
    if (sides.x <= 0 || sides.y <= 0) entry[field].Fail("must be above 0");
    return value;
}

/// The same for a field that may be left out.
template <class T>
T Positive(const Engine::Json& entry, std::string_view field, T fallback) {
    return entry.Has(field) ? Positive<T>(entry, field) : fallback;
}

/// A list that holds no more than `most` items, which it calls `items` in its error. Throws `JsonError`.
inline const std::vector<Engine::Json>& AtMost(const Engine::Json& list, std::size_t most, std::string_view items) {
    const std::vector<Engine::Json>& all = list.Items();
    if (all.size() > most) list.Fail(fmt::format("at most {} {}", most, items));
    return all;
}

}  // namespace Gonflo::Pieces
