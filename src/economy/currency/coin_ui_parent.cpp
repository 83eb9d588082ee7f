/*
 * Keeps the coin balance on screen when it matters and gives flying rewards a place to land. Build
 * makes the counter and ties its visibility to the game's events: it shows at start-up and after a
 * win, hides during play and after a loss, and is forced up when a coin is about to leave.
 * Everything ends in SetVisible, which sets the alpha and the canvas together.
 */
#include "economy/currency/coin_ui_parent.h"

#include "economy/currency/currency_counters.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/reward_manager.h"
#include "framework/events/game_events.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

CoinUiParent& CoinUiParent::Build(Object& root) {
    auto& counter = root.Add<CoinUiParent>();
    // One below the order that the reward animator's canvas uses, so its icons pass in front of
    // the counter.
    counter.canvas = root.Add<Canvas>(RewardManager::FlightSortingOrder - 1);
    counter.canvasGroup = root.Add<CanvasGroup>();
    // The counter is for display, so touches go through to what lies beneath it.
    counter.canvasGroup->interactable = counter.canvasGroup->blocksRaycasts = false;
    counter.destination = CoinCurrencyCounter::Build(root).pill->icon->rect;

    auto& events = Framework::Events();
    events.onGameManagerStarted.Listen(counter, &CoinUiParent::Show);
    events.gameHasStartedEvent.Listen(counter, &CoinUiParent::OnGameHasStarted);
    events.levelCompletedEvent.Listen(counter, &CoinUiParent::OnLevelCompleted);
    events.onUpdateCoinTotal.Listen(counter, &CoinUiParent::ForceShow);
    return counter;
}

void CoinUiParent::Awake() {
    if (RewardManagerSettings::Instance().useCoins)
        RewardManager::Instance()->SetCounter(*this);
    else
        object.Destroy();
}

void CoinUiParent::Show() {
    // Coins earned but not yet in the balance count too: a balance of 0 with 5 earned shows the
    // counter. The saturating sum keeps a huge balance from overflowing into a negative number and
    // hiding it.
    if (SaturatingAdd(CurrencyManager::Coins(), RewardManager::Instance()->coinsEarned) > 0)
        ForceShow();
    else
        Hide();
}

void CoinUiParent::Hide() {
    SetVisible(RewardManagerSettings::Instance().showUiCoinsDuringGame);
}

void CoinUiParent::SetOnTop(bool onTop) {
    canvas->overrideSorting = onTop;
}

void CoinUiParent::OnGameHasStarted(bool started) {
    started ? Hide() : Show();
}

void CoinUiParent::OnLevelCompleted(int, bool success, int) {
    success ? Show() : Hide();
}

void CoinUiParent::SetVisible(bool visible) {
    canvasGroup->alpha = visible ? 1 : 0;
    canvas->SetEnabled(visible);
}

}  // namespace Gonflo
