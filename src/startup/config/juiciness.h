#pragma once

#include "startup/config/global_variables.h"

namespace Gonflo {

/// Whether the extra bounces, splats, cheers and haptics are switched on.
inline bool IsJuicy() {
    return GlobalVariables::Instance().gameConfig.add_juiciness;
}

}  // namespace Gonflo
