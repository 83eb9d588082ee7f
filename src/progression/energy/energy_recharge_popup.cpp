/*
 * Builds and runs a popup that sells energy for a rewarded video or for coins. It is built once,
 * hidden, and then shown at once from the map or after the next scene load when a level turns the
 * player away. Both purchases grant through EnergyCounter and close the popup. A video that was
 * not watched, or too few coins, leaves it open.
 */
#include "progression/energy/energy_recharge_popup.h"

#include "economy/currency/currency_manager.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "progression/energy/energy_counter.h"
#include "progression/energy/energy_counter_view.h"
#include "progression/popup_order.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float ScaleSeconds = 0.25f;
// The offers' centres are 410 apart and each is 370 wide, which leaves a gap of 40.
constexpr float OfferX = 205;

const Energy& Config() {
    return ABTestHandlerSO::Instance().energy;
}

/// Returns the place of the offer's button.
Place AddOffer(Object& card, float x, int amount) {
    Kit::RewardTile(card, "Offer", "icons/bolt", fmt::format("x {}", amount)).Size(370, 360).At(Anchor::Bottom, x, 420);
    return Place::Bottom(x, 140).Size(370, 150);
}

}  // namespace

EnergyRechargePopup& EnergyRechargePopup::Build(Object& root) {
    auto& popup = root.Add<EnergyRechargePopup>();
    Kit::Canvas(root, PopupOrder::EnergyRecharge);
    popup.container = Kit::Dim(root).Hidden().Root();
    RewardDressing::AddCoinCounter(Kit::SafeArea(*popup.container));

    const auto card = Kit::Popup(*popup.container, Translate("Out of energy"), {900, 940});
    card->AddClose().clicked.Subscribe(popup, &EnergyRechargePopup::Hide);
    // One group over the whole card lets Hide switch off the close button and both offers
    // together.
    popup.popupContent = card.Root().Add<CanvasGroup>();
    Kit::Body(card, "Hint", Translate("Recharge to keep playing!")).Height(70).At(Anchor::Top, 0, -160);
    EnergyCounterView::Build(AddUi(card, "Energy", Place::Top(0, -260).Size(280, 76)),
                             EnergyCounterView::Where::Anywhere);

    const Place video = AddOffer(card, -OfferX, Config().energyRvRechargeAmount);
    Kit::VideoButton(card, "RechargeWithVideo", Translate("Free"))
        .Placed(video)
        .OnClick(popup, &EnergyRechargePopup::RechargeWithRv);
    const Place coins = AddOffer(card, OfferX, Config().energyCoinRechargeAmount);
    Kit::PriceButton(card, "RechargeWithCoins", "", Config().energyCoinRechargeCost)
        .Placed(coins)
        .OnClick(popup, &EnergyRechargePopup::RechargeWithCoins);
    return popup;
}

// Undoes what Hide leaves behind: the container is off, the buttons are dead and the scale is 0.
// The kill comes first because a hide still running would go on shrinking the card and then switch
// the container off.
void EnergyRechargePopup::Show() {
    container->SetActive(true);
    popupContent->interactable = true;
    Tweens::Kill(popupContent->transform);
    popupContent->transform.SetLocalScale(0);
    Tweens::Scale(popupContent->transform, 1, ScaleSeconds).Unscaled().SurviveKillAll();
}

// Must be called before the load begins, since it waits for the next loaded event. The handler
// drops its own subscription first, so later loads do not open the popup again.
void EnergyRechargePopup::ShowAfterNextSceneLoad() {
    Use<Scenes>().loaded.Subscribe(*this, [this](int) {
        Use<Scenes>().loaded.Unsubscribe(*this);
        Show();
    });
}

void EnergyRechargePopup::Hide() {
    // A second tap on the shrinking card must not buy again.
    popupContent->interactable = false;
    Tweens::Kill(popupContent->transform);
    // Hide may cut short the opening animation, so the shrink starts from full size in either
    // case.
    popupContent->transform.SetLocalScale(1);
    Tweens::Scale(popupContent->transform, 0, ScaleSeconds).Unscaled().SurviveKillAll().OnComplete(*this, [this] {
        container->SetActive(false);
    });
}

void EnergyRechargePopup::RechargeWithRv() {
    const auto onResult = [this](bool watched) {
        if (watched) Recharge(Config().energyRvRechargeAmount);
    };
    QZKelda::ShowRewardedVideo(*this, onResult, "Default");
}

void EnergyRechargePopup::RechargeWithCoins() {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // Having exactly the price is enough.
    if (wallet.CoinCurrency().Value() < Config().energyCoinRechargeCost) return;
    // The payment's flush writes the energy too: a kill keeps both or neither.
    EnergyCounter::Instance()->GainEnergyUnflushed(Config().energyCoinRechargeAmount, false);
    // Comes after the grant on purpose: paying first would flush the spent coins before the energy
    // was recorded.
    wallet.SpendCoins(Config().energyCoinRechargeCost, TransactionInfo::Null);
    Hide();
}

void EnergyRechargePopup::Recharge(int amount) {
    // No payment follows a video, so this grant flushes by itself. False lets the running
    // countdown go on instead of starting a new period.
    EnergyCounter::Instance()->GainEnergy(amount, false);
    Hide();
}

}  // namespace Gonflo
