#pragma once

#include <string>

namespace Gonflo {

/// What analytics need to know of the game in play.
struct PlayState {
    /// Differs from the current level while an older one is replayed.
    int loadedLevel = 1;
    /// From 0.
    int roomIndex = 0;
    std::string roomName;
    int movesLeft = 0;
    std::string miniGameName;
    /// Of the selected skins, named as "BalloonHeart" and "Skin_Stripes". Empty without one.
    std::string shapeMeshName;
    std::string skinMaterialName;

    static PlayState Current();
};

}  // namespace Gonflo
