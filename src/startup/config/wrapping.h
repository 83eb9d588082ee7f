#pragma once

#include <string>
#include <vector>

#include "engine/core/math/math.h"

namespace Gonflo {

/// The entry at `index` of a list that repeats for ever, both ways. Empty for an empty list.
inline std::string WrappedEntry(const std::vector<std::string>& list, int index) {
    return list.empty() ? std::string() : list[Engine::Wrap(index, int(list.size()))];
}

}  // namespace Gonflo
