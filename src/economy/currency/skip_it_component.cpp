/*
 * Puts one offer behind two buttons, one for a video and one for a ticket, and reports payment by
 * either through `onRvWatchCallback`. `Refresh` decides which button shows, from the ticket test
 * and the ticket balance, and runs again on enabling and whenever that balance changes. Both press
 * handlers share the `clicked` flag, which blocks further presses until the video or the ticket's
 * animation has finished. Two small controllers at the end hide other objects while tickets are
 * switched off.
 */
#include "economy/currency/skip_it_component.h"

#include "economy/currency/currency_manager.h"
#include "frontend/screens/offers/free_skip_it_popup.h"
#include "publisher/publisher.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_stats.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

bool TicketsAreOn() {
    return ABTestHandlerSO::Instance().skipItTest.isEnabled;
}

}  // namespace

SkipItComponent& SkipItComponent::Build(Object& root, Offer offer) {
    auto& component = root.Add<SkipItComponent>();
    component.rewardTypeName = std::move(offer.rewardTypeName);
    component.transactionPlacement = offer.transactionPlacement;
    component.rvButton = Kit::VideoButton(root, offer.buttonName, offer.text, offer.tone)
                             .Fill()
                             .OnClick(component, &SkipItComponent::InvokeRvWithCallback);
    // Both buttons fill the same root under the same name. The ticket one starts hidden, and
    // `Refresh` then keeps exactly one of them active.
    component.skipItButton = Kit::Button(root, offer.buttonName, offer.text, offer.tone, "icons/ticket")
                                 .Fill()
                                 .Hidden()
                                 .OnClick(component, &SkipItComponent::InvokeSkipItWithCallback);
    return component;
}

void SkipItComponent::Awake() {
    // Gaining a first ticket or spending the last one changes which button applies, even while the
    // offer is on screen.
    CurrencyManager::Instance()->SkipItCurrency().onValueChanged.Subscribe(*this, &SkipItComponent::Refresh);
}

void SkipItComponent::SetText(std::string_view text) {
    rvButton->SetText(text);
    skipItButton->SetText(text);
}

void SkipItComponent::ChangeButtonsInteractable(bool interactable) {
    rvButton->SetInteractable(interactable);
    skipItButton->SetInteractable(interactable);
}

void SkipItComponent::Refresh() {
    const bool ticketMode = InTicketMode();
    skipItButton->object.SetActive(ticketMode);
    rvButton->object.SetActive(!ticketMode);
}

bool SkipItComponent::CanSkipRV() const {
    return CurrencyManager::Instance()->SkipItCurrency().Value() >= SKIP_IT_COST;
}

// Both conditions count: with the test on and no ticket held, or with tickets held and the test
// off, the offer falls back to the video.
bool SkipItComponent::InTicketMode() const {
    return TicketsAreOn() && CanSkipRV();
}

void SkipItComponent::ForceInvoke() {
    (InTicketMode() ? skipItButton : rvButton)->clicked.Raise();
}

void SkipItComponent::InvokeRvWithCallback() {
    if (clicked) return;
    pressed.Raise();
    Publisher& publisher = Publisher::Instance();
    if (publisher.IsRewardedVideoAvailable()) {
        // Set before the call, because `OnCompleteRv` clears it. Were the answer to come within
        // the call, setting it afterwards would leave the offer blocked.
        clicked = true;
        publisher.ShowRewardedVideo(
            *this, [this](bool complete) { OnCompleteRv(complete); }, rewardTypeName);
    } else if (canInvokeCallbackWhenRvIsUnavailable) {
        // The offer is granted without passing through `OnCompleteRv`, so no video is counted in
        // the statistics.
        onRvWatchCallback.Raise();
    } else if (tellsWhenRvIsUnavailable) {
        // Asked this way, the player is told that there is none instead of pressing a button that does nothing.
        QZKelda::ShowRewardedVideo(*this, {}, rewardTypeName);
    }
}

void SkipItComponent::OnCompleteRv(bool complete) {
    // Cleared before either event is raised, so a listener may press the offer again, and a failed
    // video can be retried.
    clicked = false;
    if (!complete) return onRvFailCallback.Raise();
    onRvWatchCallback.Raise();
    GameStats::RvUsed();
    GameGlobalStats::OnRVWatched();
}

void SkipItComponent::InvokeSkipItWithCallback() {
    if (clicked) return;
    pressed.Raise();
    clicked = true;
    // The ticket is spent and the offer granted together, when the animation calls back, or at
    // once if there is no animated ticket. Until then `clicked` stays set, so a second tap cannot
    // spend another ticket.
    const auto spend = [this] {
        clicked = false;
        CurrencyManager::Instance()->SpendSkipIt(SKIP_IT_COST, {transactionPlacement, TransactionSubPlacement::rv});
        onRvWatchCallback.Raise();
    };
    AnimatedFreeSkipItTicket* ticket = AnimatedFreeSkipItTicket::Instance();
    ticket ? ticket->TriggerAnimation(*this, spend) : spend();
}

void SkipItActivityController::SetActivity() {
    object.SetActive(TicketsAreOn());
}

void SkipItVisibilityController::SetVisibility() {
    auto& group = object.GetOrAdd<CanvasGroup>();
    // Transparency alone would leave an unseen object that still takes taps, so input is switched
    // off with it.
    group.interactable = group.blocksRaycasts = TicketsAreOn();
    group.alpha = TicketsAreOn() ? 1 : 0;
}

}  // namespace Gonflo
