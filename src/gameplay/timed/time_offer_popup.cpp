/*
 * Sells a player whose time has run out some more of it, or restarts the level. Build lays out the
 * card and puts the coins button and the video button in one place, and Open picks between them
 * from the configuration and the balance. Payment and a watched video both end in GiveReward,
 * which hands the time to the counter before closing. Refusing rewinds the counter's warning and
 * raises the retry event through Close's callback.
 */
#include "gameplay/timed/time_offer_popup.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/skip_it_component.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/core/scenes.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "gameplay/timed/time_level_counter.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

const TimeCounterConfig& Config() {
    return ABTestHandlerSO::Instance().timeCounterConfig;
}

/// A price below nothing would pay the player, or wrap the balance round.
int Price() {
    // A configured -50 counts as 0, which a balance of 0 can afford.
    return std::max(Config().coinsPrice, 0);
}

bool CanAfford() {
    return CurrencyManager::Coins() >= Price();
}

}  // namespace

TimeOfferPopup& TimeOfferPopup::Build(Object& root, TimeLevelCounter& counter) {
    root.Add<Canvas>().OverrideSorting(CanvasOrder::LevelEnd);
    auto& popup = root.Add<TimeOfferPopup>();
    popup.timeCounter = counter;
    Kit::Dim(root);
    if (Config().useCoinsForTime) RewardDressing::AddCoinCounter(Kit::SafeArea(root));

    Object& card = Kit::Popup(root, Translate("Out of time!"), {880, 940}).At(Anchor::Center, 0, 90);
    popup.card = card;
    Kit::Sunburst(card, 560, Palette::Yellow.WithAlpha(0.5f)).At(Anchor::Top, 0, -300);
    Kit::Icon(card, "Clock", "icons/clock", 280).At(Anchor::Top, 0, -280);
    // Rounded down for display: 12.8 configured seconds read as +12.
    const std::string seconds = fmt::format("+{}", FloorToInt(Config().additionalTime));
    Kit::Text(card, "Amount", seconds, Type::Reward.Sized(TypeSize::Display)).At(Anchor::Top, 0, -450);
    Kit::Caption(card, "Unit", Translate("seconds")).Height(60).At(Anchor::Top, 0, -545);

    // They take turns in one place.
    const Place action = Place::Bottom(0, 255).Size(700, 170);
    popup.coinsButton = Kit::PriceButton(card, "BuyTime", Translate("Add time"), Price())
                            .Placed(action)
                            .OnClick(popup, &TimeOfferPopup::HandleCoinsButtonClick);
    popup.addTimeButton = SkipItComponent::Build(AddUi(card, "AddTimeOffer", action),
                                                 {"AddTime", Translate("Add time"), "RV_AdditionalTime"});
    popup.addTimeButton->tellsWhenRvIsUnavailable = false;
    popup.addTimeButton->onRvWatchCallback.Subscribe(popup, &TimeOfferPopup::GiveReward);
    Kit::TextButton(card, "Decline", Translate("Restart level"), Palette::SoftInk)
        .At(Anchor::Bottom, 0, 95)
        .OnClick(popup, &TimeOfferPopup::HandleRestartLevel);

    // A fade that is under way may be killed with the level.
    Use<Scenes>().loaded.Subscribe(popup, [&popup](int) { popup.HideImmediately(); });
    return popup;
}

void TimeOfferPopup::Open() {
    PrepareButtonsWithTest();
    // The flag is set and its old value tested in one step, so a repeated call refreshes the
    // buttons above but does not show the card or pop it in again.
    if (std::exchange(isOpen, true)) return;
    Show();
    Kit::PopIn(*card);
}

void TimeOfferPopup::Close(Callback onHidden) {
    // A call while closed returns here and drops its onHidden without running it.
    if (!std::exchange(isOpen, false)) return;
    canvasGroup->interactable = false;
    Hide(std::move(onHidden));
}

void TimeOfferPopup::PrepareButtonsWithTest() {
    // With coins in use, a price of 100 and a balance of 40, the video is offered if
    // useVideoIfCannotAfford is set; otherwise the coins button shows but cannot be pressed. With
    // a balance of 100 the coins button shows and works.
    const bool offersVideo = !Config().useCoinsForTime || (Config().useVideoIfCannotAfford && !CanAfford());
    addTimeButton->object.SetActive(offersVideo);
    coinsButton->object.SetActive(!offersVideo);
    coinsButton->SetInteractable(CanAfford());
}

void TimeOfferPopup::HandleCoinsButtonClick() {
    // Asked again at the tap, since the balance may have changed after the buttons were last
    // prepared.
    if (!CanAfford()) return;
    CurrencyManager::Instance()->SpendCoins(Price(), TransactionInfo::Null);
    GiveReward();
}

void TimeOfferPopup::GiveReward() {
    timeCounter->RewardAdditionalTime();
    Close();
}

void TimeOfferPopup::HandleRestartLevel() {
    timeCounter->ResetTimerAnimations();
    Close([] { Framework::Events().onClickRetryEvent.Raise(); });
}

}  // namespace Gonflo
