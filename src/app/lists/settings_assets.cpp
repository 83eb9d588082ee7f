/*
 * Collects the settings singletons for start-up. Configuration stands first, ahead of the level
 * and the competitions.
 */
#include "app/lists/lists.h"
#include "competitions/leaderboard/nickname_manager.h"
#include "gameplay/flow/colors/color_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/config/level_manager.h"

namespace Gonflo {

std::vector<Engine::Ref<Framework::SOSSingletonBase>> ListSettingsAssets() {
    // A braced list is evaluated from left to right, so the `Instance` calls also run in this
    // order.
    return {
        // Configuration
        ABTestHandlerSO::Instance(), LevelManager::Instance(), GlobalVariables::Instance(),

        // Level
        CurrentLevel::Instance(), ColorManager::Instance(),

        // Economy

        // Competitions
        NicknameManager::Instance(),

        // Progression
    };
}

}  // namespace Gonflo
