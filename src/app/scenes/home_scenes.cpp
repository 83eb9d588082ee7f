/*
 * Builds the home screen for the three map scenes, which share one routine. The pages come first,
 * because the entries of most features hang in the side columns of the map page. The tabs follow,
 * and then each feature adds its buttons, cards, widgets and managers.
 */
#include "app/scenes/scenes.h"
#include "competitions/leaderboard/leaderboard_screen.h"
#include "competitions/race/episode_race_manager.h"
#include "economy/ad_offers/banner_placement.h"
#include "economy/ad_offers/iap_rv_coins.h"
#include "economy/rewards/calendar/daily_reward_tutorial_view.h"
#include "economy/rewards/calendar/daily_reward_widget.h"
#include "economy/rewards/daily/daily_reward_button.h"
#include "economy/rewards/offline/offline_earnings_view.h"
#include "economy/shop/screen/shop_visual.h"
#include "economy/upgrades/incremental_button.h"
#include "economy/upgrades/incremental_manager.h"
#include "engine/ui/controls/paged_view.h"
#include "frontend/sagamap/home_screen.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/sagamap/side_column.h"
#include "minigames/menu/page_mini_games.h"
#include "progression/battle_pass/battle_pass_entry.h"
#include "progression/chest_chase/chest_chase_handler.h"
#include "progression/chest_chase/chest_chase_widget.h"
#include "progression/dioramas/diorama_manager.h"
#include "progression/missions/mission_object_ui.h"
#include "progression/missions/missions_manager.h"
#include "progression/no_ads/no_ads_reward_button.h"
#include "progression/quests/no_ads_timer.h"
#include "progression/quests/quests_widget.h"
#include "progression/survival/survival_page.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"

namespace Gonflo {
namespace {

// From left to right.
SagaMapManager& AddPages(HomeScreen& home) {
    // Survival rounds come back to the first page.
    SurvivalPage::AddTo(home);
    ShopAutoDisplay::Build(home.AddPage({"Shop", "Shop", "glyphs/shop"}), home.pages->rect);
    // The default page of the home screen. The map is returned because `BuildHome` hangs most of
    // its entries on it.
    SagaMapManager& map = SagaMapManager::Build(home.AddDefaultPage({"Map", "Home", "glyphs/home"}));
    LeaderboardScreen::Build(home.AddPage({"Ranks", "Ranks", "icons/trophy"}));
    // Adds only the page. Its tab follows in `BuildHome`, after the tabs have been made.
    BattlePassEntry::AddPage(home);
    return map;
}

// The index decides nothing but the style of the tabs. `SagaMap` and `SagaMapWithMiniGames` both
// get the classic one, and the mini-games entry depends on a setting instead.
void BuildHome(Engine::SceneBuilder& scene, int index) {
    HomeScreen& home = HomeScreen::Build(scene.Add("Home"));
    SagaMapManager& map = AddPages(home);
    // Must come after the pages and before `AddTab` and `PointAtTab` below, which work on these
    // tabs.
    home.AddTabs(index == SceneIndex::ReworkedSagaMap ? HomeScreen::TabStyle::Reworked : HomeScreen::TabStyle::Classic);

    // Rewards, down the left side
    DailyrewardButton::Build(map.leftColumn->Add("DailyRewardEntry"));
    // Kept, because the tutorial's spotlight needs the object of this entry.
    const DailyRewardWidget& calendar = DailyRewardWidget::Build(map.leftColumn->Add("CalendarEntry"));
    DailyRewardTutorialView::Build(scene.Add("CalendarSpotlight"), calendar.object);

    // Mini-games, down the left side
    if (ABTestHandlerSO::Instance().MINIGAMES) {
        // The page is an object of the scene itself, and only the button that goes with it sits in
        // the map's column. With the setting off, neither is made.
        PageMiniGames::Build(scene.Add("MiniGamesPage"));
        map.AddMiniGamesButton(map.leftColumn->Add("MiniGamesEntry"));
    }

    // Upgrades and offers
    IAPRVCoins::Build(map.leftColumn->Add("FreeCoinsEntry"));
    BannerRemoveRV::Build(map.leftColumn->Add("RemoveBannerEntry"));
    home.object.Add<SagaMapShowBannerLogic>(home);
    NoAdsRewardButton::Build(map.leftColumn->Add("NoAdsEntry"));
    NoAdsTimer::Build(map.leftColumn->Add("NoAdsTimer"));
    scene.Add("IncrementalManager").Add<IncrementalManager>();
    IncrementalButton::BuildRow(*map.upgradesRoot);
    OfflineEarningsButton::Build(map.leftColumn->Add("OfflineEarningsEntry"));

    // Progression, in the middle and among the tabs
    DioramaManager::AddTo(map);
    // Asked once, while the scene is built. If missions are not active then, the scene has no card
    // for them.
    if (MissionsManager::IsActive()) MissionObjectUI::Build(map.AddTopCard("Missions"));
    BattlePassEntry::AddTab(home);
    SurvivalPage::PointAtTab(home);

    // Progression, down the right side
    BattlePassEntry::BuildWidget(map.rightColumn->Add("BattlePassEntry"));
    QuestsWidget::Build(map.rightColumn->Add("QuestsEntry"));
    // The widget is built before the handler, which takes it as an argument.
    ChestChaseWidget& chestChase = ChestChaseWidget::Build(map.rightColumn->Add("ChestChaseEntry"));
    scene.Add("ChestChaseHandler").Add<ChestChaseHandler>(chestChase);

    // Competitions, down the right side
    EpisodeRaceManager::Build(scene.Add("EpisodeRace"), map.rightColumn->Add("RaceMinimap"));
}

}  // namespace

void BuildSagaMapScene(Engine::SceneBuilder& scene) {
    BuildHome(scene, SceneIndex::SagaMap);
}

void BuildMiniGamesMapScene(Engine::SceneBuilder& scene) {
    BuildHome(scene, SceneIndex::SagaMapWithMiniGames);
}

// The only one of the three scenes with the reworked tabs.
void BuildReworkedMapScene(Engine::SceneBuilder& scene) {
    BuildHome(scene, SceneIndex::ReworkedSagaMap);
}

}  // namespace Gonflo
