#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {

/// Collisions that the layout check finds and that are known and not yet mended, each as a part of the line that the
/// check writes. Empty it as they go.
inline const std::vector<std::string> NotYetMended = {
    // The next room's enemy, which comes down from the top as a climb sets off, under the level's title and the rooms'
    // dots before they have faded aside; and under the bombs' lesson at the room's foot.
    "the enemy in the scene overlaps the rooms' dots",
    "the enemy in the scene overlaps \"Level ",
    "the enemy in the scene overlaps \"Tap to launch a bomb!\"",
    // Level 20's padlock under the rooms' dots on a wide screen with the banner.
    "the padlock in the scene overlaps the rooms' dots",
    // The testers' panel button at the left edge, over the balloons of a room.
    "in the scene overlaps button Debug",
};

inline bool IsNotYetMended(const std::string& fault) {
    return std::ranges::any_of(NotYetMended,
                               [&](const std::string& part) { return fault.find(part) != std::string::npos; });
}

}  // namespace Testing
