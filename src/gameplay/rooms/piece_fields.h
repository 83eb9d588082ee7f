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

}  // namespace Gonflo::Pieces
