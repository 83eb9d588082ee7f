#pragma once

#include "publisher/remote_record.h"

namespace Gonflo {

/// A switch with one flag for each platform, and their defaults.
/// Here and in every record that holds a value for each platform, the game goes by the Android one.
template <bool OnIos, bool OnAndroid>
struct CohortBase {
    bool ActivatedOnIos = OnIos;
    bool ActivatedOnAndroid = OnAndroid;

    bool ACTIVATED() const { return ActivatedOnAndroid; }
};

}  // namespace Gonflo
