#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {

/// Collisions that the layout check finds and that are known and not yet mended, each as a part of the line that the
/// check writes. Empty it as they go.
inline const std::vector<std::string> NotYetMended = {
};

inline bool IsNotYetMended(const std::string& fault) {
    return std::ranges::any_of(NotYetMended,
                               [&](const std::string& part) { return fault.find(part) != std::string::npos; });
}

}  // namespace Testing
