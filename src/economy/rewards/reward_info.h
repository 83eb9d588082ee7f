#pragma once

#include "engine/render/image/sprite.h"

namespace Gonflo {

/// A reward as it is shown.
struct RewardInfo {
    Engine::Sprite sprite;
    int amount = 0;
};

}  // namespace Gonflo
