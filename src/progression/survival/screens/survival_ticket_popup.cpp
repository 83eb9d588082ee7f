/*
 * Builds a popup with two ways to get one survival ticket, by watching a video or by paying coins,
 * and closes it once a ticket has been added. The coin offer is limited by the manager's
 * dailyRewardChecker, which the video offer neither reads nor changes. Show has to run for each
 * opening, since it is there that the coin button is shown or hidden for the day.
 */
#include "progression/survival/screens/survival_ticket_popup.h"

#include "economy/boosters/boosters.h"
#include "economy/currency/currency_manager.h"
#include "engine/ui/ui.h"
#include "progression/survival/survival_mode_manager.h"
#include "publisher/publisher.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// Returns a reference, so that Add works on the booster held by Boosters and not on a copy.
GenericBoosterConfig& Ticket() {
    return Boosters::Instance().survivalTicket;
}

}  // namespace

SurvivalTicketPopup& SurvivalTicketPopup::Build(Object& root) {
    auto& popup = root.Add<SurvivalTicketPopup>();
    Kit::Dim(root);
    const auto card = Kit::Popup(root, "Get a ticket", {880, 940});
    card->AddClose().clicked.Subscribe(popup, &SurvivalScreen::Hide);
    popup.card = card.Root();
    Object& stage = AddUi(card, "Stage", Place::Top(0, -310));
    Kit::Sunburst(stage, 480, Palette::Gold.WithAlpha(0.45f));
    Kit::Icon(stage, "Ticket", Ticket().icon.Name(), 280);

    const auto offers = Kit::Column(card, "Offers").Size(600, 350).At(Anchor::Bottom, 0, 230);
    Kit::VideoButton(offers, "Video", "Free")
        .Size(560, 150)
        .OnClick(popup, &SurvivalTicketPopup::RequestProductPurchaseRV);
    popup.coinButton = Kit::PriceButton(offers, "Buy", "", Ticket().price)
                           .Size(560, 150)
                           .OnClick(popup, &SurvivalTicketPopup::RequestProductPurchaseCoin)
                           .Root();
    popup.Hide();
    return popup;
}

void SurvivalTicketPopup::Show() {
    Display();
    // The handler of the coin button does not ask again whether the offer is available, so hiding
    // the button is what keeps it to once a day.
    coinButton->SetActive(SurvivalModeManager::Instance()->dailyRewardChecker.IsRewardAvailable());
    Kit::PopIn(*card);
}

void SurvivalTicketPopup::RequestProductPurchaseRV() {
    Publisher::Instance().ShowRewardedVideo(*this, [this](bool watched) {
        // A video that was not watched to the reward grants nothing and leaves the popup open for
        // another try.
        if (!watched) return;
        Ticket().Add(1, {TransactionPlacement::survival, TransactionSubPlacement::rv});
        Hide();
    });
}

void SurvivalTicketPopup::RequestProductPurchaseCoin() {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // Too few coins end the purchase before Collect, so the offer of the day is not used up and
    // the popup stays open.
    if (wallet.CoinCurrency().Value() < Ticket().price) return;
    SurvivalModeManager::Instance()->dailyRewardChecker.Collect();
    wallet.SpendCoins(Ticket().price, {TransactionPlacement::survival});
    Ticket().Add(1, {TransactionPlacement::survival, TransactionSubPlacement::normal});
    Hide();
}

}  // namespace Gonflo
