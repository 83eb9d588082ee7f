/*
 * The button is built once, hidden, on a root that outlasts the levels, and two game events then
 * control it. When the game manager starts, OnGameManagerStarted decides anew whether to show it
 * and whether to draw attention to it; when play starts, it is hidden.
 */
#include "minigames/menu/access_to_mini_games_badge_in_game.h"

#include "framework/events/game_events.h"
#include "frontend/widgets/pointing_hand.h"
#include "gameplay/flow/score/current_level.h"
#include "minigames/menu/mini_game_slot.h"
#include "minigames/menu/mini_games_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

AccessToMiniGamesBadgeInGame& AccessToMiniGamesBadgeInGame::Build(Object& root) {
    auto& badge = root.Add<AccessToMiniGamesBadgeInGame>();
    badge.container = Kit::SideWidget(root, "MiniGamesBadge", "glyphs/gamepad", Theme::Tone::Purple)
                          .OnClick(badge, [] { MiniGamesManager::OfferGames(); })
                          .Hidden();
    badge.notificationHand = AddPointingHand(badge.container->object);

    Framework::Events().onGameManagerStarted.Listen(badge, &AccessToMiniGamesBadgeInGame::OnGameManagerStarted);
    Framework::Events().gameHasStartedEvent.Listen(badge, [&badge](bool started) {
        // Only a true value hides the button; a false one leaves it as it is.
        if (started) badge.container->object.SetActive(false);
    });
    return badge;
}

void AccessToMiniGamesBadgeInGame::OnGameManagerStarted() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    // The level must be past that of the first mini-game. With a frequency of 10, the button first
    // shows at level 11.
    container->object.SetActive(hub.miniGamesBadgeInGame.ACTIVATED() && !GlobalVariables::Instance().IsMiniGameMode() &&
                                CurrentLevel::Get() > hub.miniGameFreqOnSagaMap);
    // The badge and the hand are set to the same answer each time, which clears what an earlier
    // level left on.
    const bool isWaiting = MiniGameSlot::IsOneWaiting();
    container->badge->object.SetActive(isWaiting);
    notificationHand->SetActive(isWaiting);
}

}  // namespace Gonflo
