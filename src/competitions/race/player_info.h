#pragma once

#include <string>

#include "engine/render/image/sprite.h"

namespace Gonflo {

/// Who the player is in a race.
struct PlayerInfo {
    static constexpr int FlagCount = 15;

    std::string playerName;
    /// Of the device's region; a plain one where there is no flag for that.
    Engine::Sprite myFlag;

    /// Gives a player who has no name one, and saves it.
    static PlayerInfo GetPlayerData();
    /// Any index gives a flag.
    static Engine::Sprite Flag(int index);
};

}  // namespace Gonflo
