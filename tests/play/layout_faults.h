#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {

/// Collisions that the layout check finds and that are known and not yet mended, each as a part of the line that the
/// check writes. Empty it as they go.
inline const std::vector<std::string> NotYetMended = {
    // The room below the first at the start of a level, framed under the banner or on a tall and narrow screen.
    "the gate in the scene is cut by the edge of the screen",
    // Balloons of 36 that a full room spills over its rope, up past the top bar, at levels 14 and 20 of a tall screen.
    "\"36\" in the scene overlaps",
    // Level 3's room below the first, framed under the banner at the level's start.
    "the gate in the scene overlaps the banner",
    "\"+10\" in the scene overlaps the banner",
    // Level 20's padlock under the rooms' dots on a wide screen with the banner.
    "the padlock in the scene overlaps the rooms' dots",
    // Numbers of balloons, held at their smallest readable size, that pass under the top bar, a lock's skip button or a
    // mode's banner.
    "\"31\" in the scene overlaps \"Level 4\"",
    "in the scene overlaps button SkipLock",
    "\"6\" in the scene overlaps \"BOMB\"",
    // The offer to inflate twice as fast, with its countdown, and the testers' card of the level's goal, over an enemy
    // of the room under them before play, now that the enemies are faces that what lies over the room keeps clear of.
    "the enemy in the scene overlaps \"Goal\"",
    "the enemy in the scene overlaps button DoubleInflation",
    "the enemy in the scene overlaps \"Inflate speed X2\"",
    "the enemy in the scene overlaps \"4:5",
    // On the map, a node's touch rectangle, grown past its island, under an upgrade card's medal as the trail scrolls.
    "overlaps the upgrade's medal as it scrolls",
};

inline bool IsNotYetMended(const std::string& fault) {
    return std::ranges::any_of(NotYetMended,
                               [&](const std::string& part) { return fault.find(part) != std::string::npos; });
}

}  // namespace Testing
