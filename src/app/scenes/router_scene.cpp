/*
 * Builds the managers and screens that serve the whole run. Of the objects added straight to the
 * scene, only the SceneRouter's is not a lasting one. The menus are built early, because
 * AddPlayCostsAndGoals later takes the top bar from TopBorderHandler and hangs two columns of
 * counters from it. State and view are mostly split: the controllers for lives and energy sit on
 * lasting objects, while their counters belong to the top bar. The cheats are added only when the
 * publisher enables the debug panel.
 */
#include "app/scenes/scenes.h"
#include "economy/currency/currency_counters.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "economy/currency/skip_it_component.h"
#include "economy/rewards/calendar/daily_reward_controller.h"
#include "economy/rewards/calendar/daily_reward_pop_up.h"
#include "economy/rewards/chest/daily_reward_manager.h"
#include "economy/rewards/offline/offline_earnings_manager.h"
#include "engine/ui/canvas/rect_transform.h"
#include "frontend/debug/cheats_manager.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/menu_manager.h"
#include "frontend/screens/offers/free_skip_it_popup.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "frontend/widgets/saved_game_notices.h"
#include "frontend/widgets/scenes/fade_manager.h"
#include "frontend/widgets/scenes/scene_number_helper.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"
#include "minigames/bonus/bonus_level_manager.h"
#include "minigames/carousel/mini_games_carousel_manager.h"
#include "progression/battle_pass/battle_pass_controller.h"
#include "progression/battle_pass/battle_pass_pop_up.h"
#include "progression/dioramas/diorama_manager.h"
#include "progression/energy/energy_counter.h"
#include "progression/energy/energy_counter_view.h"
#include "progression/energy/energy_recharge_popup.h"
#include "progression/hud_counters.h"
#include "progression/lives/life_energy_controller.h"
#include "progression/lives/life_energy_counter.h"
#include "progression/lives/life_energy_pop_up.h"
#include "progression/lives/life_energy_quit_pop_up.h"
#include "progression/missions/mission_object_ui.h"
#include "progression/missions/missions_manager.h"
#include "progression/no_ads/no_ads_reward_manager.h"
#include "progression/quests/stelm_quests_manager.h"
#include "progression/survival/survival_mode_manager.h"
#include "publisher/publisher.h"
#include "startup/boot/loading_screen.h"
#include "startup/boot/scene_router.h"

namespace Gonflo {
namespace {

// These hang their counters from the top bar, so they come after the menus.
void AddPlayCostsAndGoals(Engine::SceneBuilder& scene) {
    // The instance is dereferenced at once, so the top border has to exist by the time this runs.
    // Moving the call above the one that builds the menus would break it.
    Engine::Object& topBar = *TopBorderHandler::Instance()->content;
    HudCounters& left = HudCounters::Build(Engine::AddUi(topBar, "LeftCounters", HudLayout::HomeEnergy));
    HudCounters& right = HudCounters::Build(Engine::AddUi(topBar, "RightCounters", HudLayout::Lives));

    AddLasting(scene, "Lives").Add<LifeEnergyController>();
    // The counter gets no lasting mark of its own. As a child of the top bar it stays for as long
    // as the bar does, and the same holds for the energy, ticket and mission counters below.
    LifeEnergyCounter::Build(right.Add("Lives"));
    LifeEnergyPopUp::Build(AddLasting(scene, "OutOfLivesPopup"));
    LifeEnergyQuitPopUp::Build(AddLasting(scene, "QuitPopup"));

    AddLasting(scene, "Energy").Add<EnergyCounter>();
    // There is one EnergyCounter but two views of it: the Home one in the left column and the
    // Level one in the right. A change to EnergyCounterView has to suit both places.
    EnergyCounterView::Build(left.Add("Energy"), EnergyCounterView::Where::Home);
    EnergyCounterView::Build(right.Add("Energy"), EnergyCounterView::Where::Level);
    EnergyRechargePopup::Build(AddLasting(scene, "RechargePopup"));

    Engine::Object& tickets = right.Add("Tickets");
    // Unlike lives and energy, the tickets keep their controller on the same object as their
    // counter. It therefore lives inside the top bar, and deactivating this object would affect
    // both.
    tickets.Add<SkipItActivityController>();
    SkipItCurrencyCounter::Build(tickets);

    AddLasting(scene, "BattlePass").Add<BattlePassController>();
    BattlePassPopUp::Build(AddLasting(scene, "BattlePassScreen"));

    AddLasting(scene, "Missions").Add<MissionsManager>();
    MissionObjectUI::BuildMini(right.AddForLevel("Missions"));

    DioramaManager::BuildFeeder(AddLasting(scene, "DioramaFeeder"));
}

}  // namespace

// It comes once a launch, after the saved data and the remote configuration: the home of most run-long managers.
void BuildRouterScene(Engine::SceneBuilder& scene) {
    // Plain Add, not AddLasting: this object goes when its scene is unloaded, so nothing that must
    // outlive the router scene may be put on it.
    scene.Add("SceneRouter").Add<SceneRouter>();

    // Gameplay
    InGameModesController::Build(AddLasting(scene, "InGameModesController"));

    // Menus
    MenuManager::Build(AddLasting(scene, "UIRoot"));
    FadeManager::Build(AddLasting(scene, "FadeManager"));
    AddLasting(scene, "SceneHistory").Add<SceneNumberHelper>();
    AddLasting(scene, "SavedGameNotices").Add<SavedGameNotices>();

    // Mini-games
    MiniGamesCarouselManager::Build(AddLasting(scene, "MiniGamesCarousel"));
    BonusLevelManager::Build(AddLasting(scene, "BonusLevel"));

    // Economy
    OldGenericRewardAnimator::Build(AddLasting(scene, "RewardAnimator"));
    AddLasting(scene, "OfflineEarnings").Add<OfflineEarningsManager>();
    FreeSkipItPopup::Build(AddLasting(scene, "FreeTickets"));
    AnimatedFreeSkipItTicket::Build(AddLasting(scene, "TornTicket"));
    DailyRewardManager::Build(AddLasting(scene, "DailyChest"));
    // The calendar's controller and its popup are on separate objects, so hiding the popup's
    // object leaves the controller active.
    AddLasting(scene, "Calendar").Add<DailyRewardController>();
    DailyRewardPopUp::Build(AddLasting(scene, "CalendarPopup"));

    // Progression
    AddPlayCostsAndGoals(scene);
    StelmQuestsManager::Build(AddLasting(scene, "QuestsManager"));
    AddLasting(scene, "SurvivalMode").Add<SurvivalModeManager>();
    NoAdsRewardManager::Build(AddLasting(scene, "NoAdsRewardManager"));

    // Tools
    if (Publisher::Instance().IsDebugPanelEnabled()) CheatsManager::Build(AddLasting(scene, "Cheats"));
}

}  // namespace Gonflo
