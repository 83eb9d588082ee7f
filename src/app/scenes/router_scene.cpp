#include "app/scenes/scenes.h"
#include "economy/rewards/calendar/daily_reward_controller.h"
#include "economy/rewards/calendar/daily_reward_pop_up.h"
#include "economy/rewards/chest/daily_reward_manager.h"
#include "frontend/screens/menu_manager.h"
#include "frontend/widgets/fade_manager.h"
#include "frontend/widgets/scene_number_helper.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"
#include "minigames/bonus/bonus_level_manager.h"
#include "minigames/carousel/mini_games_carousel_manager.h"
#include "progression/no_ads/no_ads_reward_manager.h"
#include "progression/quests/stelm_quests_manager.h"
#include "startup/boot/loading_screen.h"
#include "startup/boot/scene_router.h"
#include "startup/quality/auto_quality.h"

namespace Gonflo {

// It comes once a launch, after the saved data and the remote configuration: the home of most run-long managers.
void BuildRouterScene(Engine::SceneBuilder& scene) {
    scene.Add("SceneRouter").Add<SceneRouter>();
    AutoQuality::BuildOptimizer(scene.Add("LowEndOptimizer"));

    // Gameplay
    InGameModesController::Build(AddLasting(scene, "InGameModesController"));

    // Menus
    MenuManager::Build(AddLasting(scene, "UIRoot"));
    FadeManager::Build(AddLasting(scene, "FadeManager"));
    AddLasting(scene, "SceneHistory").Add<SceneNumberHelper>();

    // Mini-games
    MiniGamesCarouselManager::Build(AddLasting(scene, "MiniGamesCarousel"));
    BonusLevelManager::Build(AddLasting(scene, "BonusLevel"));

    // Economy
    DailyRewardManager::Build(AddLasting(scene, "DailyChest"));
    AddLasting(scene, "Calendar").Add<DailyRewardController>();
    DailyRewardPopUp::Build(AddLasting(scene, "CalendarPopup"));

    // Progression
    StelmQuestsManager::Build(AddLasting(scene, "QuestsManager"));
    NoAdsRewardManager::Build(AddLasting(scene, "NoAdsRewardManager"));

    // Competitions

    // Tools
}

}  // namespace Gonflo
