#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {

/// Collisions that the layout check finds and that are known and not yet mended, each as a part of the line that the
/// check writes. Empty it as they go.
inline const std::vector<std::string> NotYetMended = {
    // The banner of a fever or of bombs at the foot, over the balloons of the room.
    "in the scene overlaps \"Hold to fire bubbles!\"",
    "in the scene overlaps \"Tap to launch a bomb!\"",
    // The tip of the button's room, which the longer levels bring at level 18, over the balloons that a small screen
    // leaves no room to stand clear of.
    "in the scene overlaps \"Float a balloon into the button to open the gate\"",
    // The testers' panel button at the left edge, over the balloons of the end room.
    "in the scene overlaps button Debug",
};

inline bool IsNotYetMended(const std::string& fault) {
    return std::ranges::any_of(NotYetMended,
                               [&](const std::string& part) { return fault.find(part) != std::string::npos; });
}

}  // namespace Testing
