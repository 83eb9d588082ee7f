#pragma once

#include "engine/core/math/math.h"
#include "startup/config/global_variables.h"

namespace Gonflo {

/// A balloon that a board holds from the start.
struct BalloonInfo {
    Engine::Vec3 position;
    float scale = 1;
    int value = 1;
    int colorId = 0;

    /// The highest colour id.
    static int Max() { return int(GlobalVariables::Instance().mergeColorList.size()) - 1; }
};

}  // namespace Gonflo
