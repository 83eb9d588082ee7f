#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {

/// Collisions that the layout check finds and that are known and not yet mended, each as a part of the line that the
/// check writes. Empty it as they go.
inline const std::vector<std::string> NotYetMended = {
    // The offer to inflate twice as fast, with its countdown, and the testers' card of the level's goal, over an enemy
    // of the room under them before play, now that the enemies are faces that what lies over the room keeps clear of.
    "the enemy in the scene overlaps \"Goal\"",
    "the enemy in the scene overlaps button DoubleInflation",
    "the enemy in the scene overlaps \"Inflate speed X2\"",
    "the enemy in the scene overlaps \"4:5",
    // The bombs' lesson at the room's foot, over the next room's enemy as a climb sets off.
    "the enemy in the scene overlaps \"Tap to launch a bomb!\"",
    // The testers' panel button at the left edge, over the balloons of a room.
    "in the scene overlaps button Debug",
};

inline bool IsNotYetMended(const std::string& fault) {
    return std::ranges::any_of(NotYetMended,
                               [&](const std::string& part) { return fault.find(part) != std::string::npos; });
}

}  // namespace Testing
