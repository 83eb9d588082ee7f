#pragma once

#include <string>
#include <vector>

namespace Gonflo {

/// The entry at `index` of a list that repeats for ever, both ways. Empty for an empty list.
inline std::string WrappedEntry(const std::vector<std::string>& list, int index) {
    const int count = int(list.size());
    return count == 0 ? std::string() : list[(index % count + count) % count];
}

}  // namespace Gonflo
