#pragma once

namespace Gonflo {

/// Says which physics layers pass through one another in a level. All others meet.
void SetUpCollisionLayers();

}  // namespace Gonflo
