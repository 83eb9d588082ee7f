#pragma once

#include <array>

namespace Gonflo {

/// The player, who is contestant 0, and four rivals.
inline constexpr int CONTESTANTS_COUNT = 5;

struct EpisodeRaceConfig {
    /// In levels.
    int DistanceRun = 14;
    /// What a rival needs for a level, in minutes.
    float MinBotClearanceTime = 5;
    float MaxBotClearanceTime = 30;
    int RaceFeatureStartsAtLevel = 12;
    /// The levels until the next offer: after a race without the daily limit, after declining, and on a new day.
    int RaceCooldown = 1;
    int RaceSkipCooldownLevels = 3;
    int NextDayCooldownLevels = 1;
    /// One race a day, which is lost as soon as every rival has finished.
    bool EpisodeRaceTweakOptimization = true;
    /// The first place is celebrated.
    bool EpisodeRaceSecondTweakOptimization = true;
    /// Coins, from the first place down.
    std::array<int, CONTESTANTS_COUNT> EpisodeRacePrizes{150, 100, 50, 0, 0};
};

}  // namespace Gonflo
