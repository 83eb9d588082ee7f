/*
 * Moves an object along a straight line and back by setting its local position from the time
 * elapsed.
 */
#include "minigames/stacking/patrol.h"

using namespace Engine;

namespace Gonflo {

void Patrol::FixedUpdate() {
    elapsed += Time::FixedDelta();
    transform.SetLocalPosition2D(home + OffsetAt(elapsed));
}

Vec2 Patrol::OffsetAt(float time) const {
    // Slow at both ends and fastest midway: none of the travel at 0, half at half of `seconds`,
    // all of it at `seconds`, and none again at twice that. `seconds` must not be 0.
    return travel * ((1 - std::cos(Pi * time / seconds)) / 2);
}

}  // namespace Gonflo
