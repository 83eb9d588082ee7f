#pragma once

#include "publisher/remote_record.h"

namespace Gonflo {

/// The A/B switches. The defaults are those of a player without a cohort, and of everyone in China.
struct ABTestList {
    std::string _name = "pv_error";
    std::string LEVEL_LIST_NAME = "LEVEL_LIST_BOSS";
    std::string CUSTOM_PROGRESSION_NAME;
    bool MINIGAMES = false;
    bool NEW_MINIGAME_LIST = false;
    bool SAGAMAP_MINIGAMES = false;
    bool MINIGAMES_GRID = false;
    bool MINIGAMES_BUTTON_INGAME = false;
    bool NEW_TUTORIALS = false;
    bool NEW_SURVIVAL = false;
    bool NEW_DAILY_REWARDS = false;
    bool NEW_CHEST_POPUP = false;
    bool NEW_SPINNING_WHEEL = false;
    bool EPISODE_RACE = false;
    bool SIMPLIFIED_QUEST_SYSTEM = false;
    bool ADDITIONAL_RV = false;
    bool MERGE_COLOR = false;
    bool NO_ADS = false;
    /// Negative for never.
    int CHEST_CHASE_UNLOCK_LEVEL = -1;
    /// The first level with a booster offer, then the levels between two offers.
    std::vector<int> PRE_LEVEL_BOOSTER_FREQ;
    bool RV_SKIP_ON_PADLOCK = true;
    int RV_SKIP_PADLOCK_MOVE_TO_TRIGGER = 5;
    std::vector<int> CUSTOM_MAX_ENEMY_FIRST_PORTION = {1};
    std::vector<int> CUSTOM_MAX_ENEMY_OTHER_PORTIONS = {2, 2, 3, 3, 4};
    bool HARDER_LEVEL_SMT = true;
    /// The first hard level, then the levels between two of them.
    std::vector<int> HARDER_LEVELS = {5, 10};
    bool HARDER_LEVEL_OVERRIDE_ENNEMY_CAP = true;
    int HARDER_LEVEL_MAX_ENNEMY = 100;
    int HARDER_LEVEL_MAX_ENNEMY_ON_HARDER_PORTION = -1;
    bool HARDER_LEVEL_USE_REAL_RANDOM = true;
    bool showInterstitalHomeButtonClicked = true;
    bool showInterstitalMiniGamesButtonClicked = true;

    REMOTE_RECORD(ABTestList, _name, LEVEL_LIST_NAME, CUSTOM_PROGRESSION_NAME, MINIGAMES, NEW_MINIGAME_LIST,
                  SAGAMAP_MINIGAMES, MINIGAMES_GRID, MINIGAMES_BUTTON_INGAME, NEW_TUTORIALS, NEW_SURVIVAL,
                  NEW_DAILY_REWARDS, NEW_CHEST_POPUP, NEW_SPINNING_WHEEL, EPISODE_RACE, SIMPLIFIED_QUEST_SYSTEM,
                  ADDITIONAL_RV, MERGE_COLOR, NO_ADS, CHEST_CHASE_UNLOCK_LEVEL, PRE_LEVEL_BOOSTER_FREQ,
                  RV_SKIP_ON_PADLOCK, RV_SKIP_PADLOCK_MOVE_TO_TRIGGER, CUSTOM_MAX_ENEMY_FIRST_PORTION,
                  CUSTOM_MAX_ENEMY_OTHER_PORTIONS, HARDER_LEVEL_SMT, HARDER_LEVELS, HARDER_LEVEL_OVERRIDE_ENNEMY_CAP,
                  HARDER_LEVEL_MAX_ENNEMY, HARDER_LEVEL_MAX_ENNEMY_ON_HARDER_PORTION, HARDER_LEVEL_USE_REAL_RANDOM,
                  showInterstitalHomeButtonClicked, showInterstitalMiniGamesButtonClicked)
};

}  // namespace Gonflo
