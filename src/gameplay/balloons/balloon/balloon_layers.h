#pragma once

#include "engine/physics/layer_mask.h"
#include "startup/config/constants.h"

namespace Gonflo::BalloonLayers {

/// What a balloon rests against, and what stops its growth.
inline constexpr auto Solid =
    Engine::LayerMask::Of({LayersInt::ENEMY, LayersInt::BALLOON, LayersInt::WALL, LayersInt::ROPE, LayersInt::BUTTON,
                           LayersInt::BOX, LayersInt::ROPE_BAR});

}  // namespace Gonflo::BalloonLayers
