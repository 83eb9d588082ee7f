/*
 * Sorts the game's screens into three layers and returns them with the colour that dims the
 * background. The project installer builds the UI frame from the result. The layer decides what a
 * screen lies above and whether the game behind it is dimmed, and the options decide how the
 * player may close it.
 */
#include "app/lists/lists.h"
#include "competitions/leaderboard/fake_leaderboard.h"
#include "economy/rewards/daily/reward_popups.h"
#include "economy/rewards/level_end/open_chest_popup.h"
#include "economy/rewards/level_end/unlock_chest_popup.h"
#include "economy/rewards/offline/offline_earnings_view.h"
#include "economy/rewards/wheel/daily_reward_wheel.h"
#include "economy/rewards/wheel/wheel_system_prize_popup.h"
#include "economy/rewards/wheel/wheel_system_screen.h"
#include "frontend/screens/hud/texts/moves_added_popup.h"
#include "frontend/screens/offers/booster_tutorial_overlay.h"
#include "frontend/screens/top_bar/page_not_opened_popup.h"
#include "frontend/screens/win/level_complete_popup.h"
#include "frontend/screens/win/level_win_screen.h"
#include "gameplay/tutorials/in_game_tutorial_popup.h"
#include "gameplay/tutorials/tutorial_popups.h"
#include "progression/chest_chase/chest_chase_popup.h"
#include "progression/quests/quests_screen.h"
#include "startup/ads/rv_not_available_popup.h"
#include "theme/palette.h"

namespace Gonflo {
namespace {

using Framework::LayerInfo;
using Framework::LayerType;
using Framework::ScreenOptions;

/// The back key or a touch beside the popup closes it.
constexpr ScreenOptions Dismissable{.closeWithEscape = true, .closeWithBgClick = true};

// Adds a description of the screen type to the layer. Screens that the back key or a touch beside
// them should close must be given `Dismissable`.
template <class Screen>
void Add(LayerInfo& layer, ScreenOptions options = {}) {
    layer.screens.push_back(Framework::ScreenInfo::Of<Screen>(options));
}

}  // namespace

Framework::UISettings ListScreens() {
    // From the bottom up. The frame dims what lies under a popup or a notice, but not under a panel.
    LayerInfo panels{"Panels", LayerType::Panel};
    LayerInfo popups{"Popups", LayerType::Popup};
    // Also of the popup type, but a layer of its own, so that a notice lies above a popup that is
    // already open.
    LayerInfo notices{"Notices", LayerType::Popup};

    // Level
    Add<MovesAddedPopup>(panels);
    Add<LevelCompletePopup>(panels);
    Add<LevelWinScreen>(panels);

    // Tutorials
    Add<BoosterTutorialOverlay>(panels);
    Add<InGameTutorialPopup>(panels);
    Add<TutorialBreakLockPopup>(panels);
    Add<TutorialMovesPopup>(panels);
    // Unlike the tutorials above, these three are popups, so the frame dims the room behind them.
    Add<TutorialTapAndHoldPopup>(popups);
    Add<TutorialSpecialAbilityPopup>(popups);
    Add<TutorialTrapEnemiesPopup>(popups);

    // Rewards
    Add<OfflineEarningsView>(popups, Dismissable);
    // From here to the chests no options are passed, so these popups do not ask to be closed by
    // the back key or a touch beside them.
    Add<DailyRewardWheel>(popups);
    Add<WheelSystemScreen>(popups);
    Add<WheelSystemPrizePopup>(popups);
    Add<QuestRewardPopup>(popups);
    Add<UnlockChestPopup>(popups);
    Add<OpenChestPopup>(popups);

    // Progression
    Add<QuestsScreen>(popups, Dismissable);
    Add<ChestChasePopup>(popups);

    // Competitions
    Add<FakeLeaderboard>(panels);

    // Settings
    Add<PageNotOpenedPopup>(notices, Dismissable);

    // Ads
    Add<RvNotAvailablePopup>(notices, Dismissable);

    // The layers are copied here, so each screen must have been added before this line. Their
    // order in the list is the order from the bottom up.
    return {.backgroundBlockerColor = Theme::Palette::Dim, .layers = {panels, popups, notices}};
}

}  // namespace Gonflo
