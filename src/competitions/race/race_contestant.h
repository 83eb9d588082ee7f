#pragma once

#include <array>
#include <climits>
#include <string>

#include "competitions/race/episode_race_config.h"
#include "engine/render/image/sprite.h"

namespace Gonflo {

/// One runner, as the race's views show it.
struct RaceContestant {
    std::string name;
    Engine::Sprite avatar;
    /// Seconds after the start. The player has none, and so loses every tie.
    int finishTime = INT_MAX;
    /// 1 at the finish.
    float progress = 0;
    /// 0 leads.
    int rank = 0;
};

/// The player first.
using RaceContestants = std::array<RaceContestant, CONTESTANTS_COUNT>;

/// By rank.
namespace RaceArt {
inline constexpr int PodiumPlaces = 3;
inline constexpr std::array MedalSprites{"icons/medal_gold", "icons/medal_silver", "icons/medal_bronze"};
inline constexpr std::array RewardSprites{"icons/chest_open", "icons/coins", "icons/coin"};
inline constexpr std::array TrophySprites{"icons/trophy", "race/trophy_silver", "race/trophy_bronze"};
}  // namespace RaceArt

}  // namespace Gonflo
