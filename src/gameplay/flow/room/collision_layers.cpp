#include "gameplay/flow/room/collision_layers.h"

#include "engine/physics/physics_2d.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {

void SetUpCollisionLayers() {
    using namespace LayersInt;

    // A mini-game may have changed it.
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer) Physics2D::SetCollidingLayers(layer, LayerMask::All());

    // Debris, sunk balloons and the area that takes touches are only there for queries.
    for (const int layer : {DEFAULT, GROUND, HOLE_BALLOON}) Physics2D::SetCollidingLayers(layer, {});
    // A rope's ends lie inside the walls, and its links inside one another.
    Physics2D::SetLayersCollide(ROPE, WALL, false);
    Physics2D::SetLayersCollide(ROPE, ROPE, false);
}

}  // namespace Gonflo
