#pragma once

#include "engine/core/core.h"

namespace Gonflo {

class RopeBase;

/// Where a rope is strung, in its object's space. The defaults are those of a room, with the object at its origin.
struct RopeSpan {
    float halfWidth = 4.5f;
    float height = 5.75f;
    /// The bottom of the area in which balloons can start.
    float floor = -6.25f;
};

/// Gives `lock` a sagging rope across the room, a padlock with its count, and the room's outline.
void StringRope(RopeBase& lock, const RopeSpan& span = {});
/// Puts a small picture on the padlock, beside the count, that says what it counts.
void AddPadlockEmblem(RopeBase& lock, const char* art);

}  // namespace Gonflo
