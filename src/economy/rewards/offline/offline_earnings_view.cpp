/*
 * Shows the offline earnings in a popup and runs the button that leads to it. Both ask
 * OfflineEarningsManager afresh, the popup on each update and the button once a second, so neither
 * keeps an amount of its own to pay from. The plain button and a finished video end in the same
 * Claim, which goes through once for each popup object.
 */
#include "economy/rewards/offline/offline_earnings_view.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "economy/reward_haptic.h"
#include "economy/rewards/offline/offline_earnings_manager.h"
#include "engine/tween/animator.h"
#include "framework/injection/project_context.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/transitions.h"
#include "framework/ui/ui_frame.h"
#include "framework/utility/time/timer_utils.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr int VideoMultiplier = 3;
constexpr float VideoRowHeight = 220;
constexpr float CardFromScale = 0.6f;
constexpr float CardGrowSeconds = 0.3f;

}  // namespace

OfflineEarningsView& OfflineEarningsView::Build(Object& root) {
    auto& view = root.Add<OfflineEarningsView>();
    // Read once, as the popup is built: it decides the card's height, 900 or 1120, the plain
    // button's colour and whether the video button exists.
    const bool offersVideo = ABTestHandlerSO::Instance().ADDITIONAL_RV;
    auto card =
        Kit::Popup(root, Translate("Welcome back!"), {860, 900 + (offersVideo ? VideoRowHeight : 0)}, Tone::Gold);
    Kit::Icon(card, "Icon", "icons/earnings", 280).At(Anchor::Top, 0, -260);
    Kit::Body(card, "Text", Translate("While you were away you earned")).Height(80).At(Anchor::Top, 0, -460);
    view.quantity = Kit::Text(card, "Quantity", "", Type::Reward).At(Anchor::Top, 0, -570);
    Kit::Button(card, "Claim", Translate("CLAIM"), offersVideo ? Tone::Blue : Tone::Green)
        .At(Anchor::Bottom, 0, 145)
        .OnClick(view, [&view] { view.Claim(1); });
    if (offersVideo)
        Kit::VideoButton(card, "ClaimTriple", fmt::format("{} x{}", Translate("CLAIM"), VideoMultiplier))
            .At(Anchor::Bottom, 0, 145 + VideoRowHeight)
            .OnClick(view, &OfflineEarningsView::OnRVClicked);
    // The card grows into view each time the screen opens, and goes at once: there is no clip to close with.
    Framework::AnimatorTransition& transition = root.Add<Framework::AnimatorTransition>();
    // Takes the clip's name from the transition, so the two can't drift apart.
    root.Add<Animator>().Add(transition.openAnimationStateName,
                             {.seconds = CardGrowSeconds, .pose = [&grown = card.Root().transform](float t) {
                                  // OutBack runs past 1 before it settles, and the unclamped lerp
                                  // lets the card grow beyond full size for a moment.
                                  grown.SetLocalScale(LerpUnclamped(CardFromScale, 1, Eased(Ease::OutBack, t)));
                              }});
    return view;
}

void OfflineEarningsView::OnOpening() {
    // No amount is -1, so the text is written at each opening, even for 0 coins.
    shown = -1;
    ShowQuantity();
}

void OfflineEarningsView::Update() {
    // A claim restarts the clock, so going on would drop the number to 0 while the popup closes.
    if (!claimed) ShowQuantity();
}

void OfflineEarningsView::ShowQuantity() {
    const int coins = OfflineEarningsManager::Instance()->CurrentCoinsEarned();
    // The text is rebuilt only when the whole number of coins changes, not on each update.
    if (std::exchange(shown, coins) != coins) quantity->SetText(fmt::format("+{}  <sprite name=\"CoinUI\">", coins));
}

void OfflineEarningsView::OnRVClicked() {
    // Saves a pointless video. A claim made while one is playing is caught by the test in Claim.
    if (claimed) return;
    const auto onDone = [this](bool success) {
        if (success) Claim(VideoMultiplier);
    };
    Publisher::Instance().ShowRewardedVideo(*this, onDone, "OfflineEarning");
}

void OfflineEarningsView::Claim(int multiplier) {
    if (std::exchange(claimed, true)) return;
    OfflineEarningsManager& earnings = *OfflineEarningsManager::Instance();
    // Must be read before DoCollect, which sets the time away back to zero: 24 coins tripled pay
    // 72, but read afterwards they would pay 0.
    const int coins = TruncateToInt(double(earnings.CurrentCoinsEarned()) * multiplier);
    earnings.DoCollect();
    CurrencyManager::Instance()->AddCoins(coins, {TransactionPlacement::idle_reward});
    PlayRewardHaptic();
    UI_Close();
    OldGenericRewardAnimator::AnimateCurrency({.qty = coins, .steps = coins});
}

OfflineEarningsButton& OfflineEarningsButton::Build(Object& slot) {
    auto& entry = slot.Add<OfflineEarningsButton>();
    entry.button = Kit::SideWidget(slot, "OfflineEarnings", "icons/earnings", Tone::Green, " ").OnClick(entry, [] {
        // Asked again at the press, since the button's state can be a second old.
        if (OfflineEarningsManager::Instance()->CanShowPopup())
            Framework::Resolve<Framework::UIFrame>().Open<OfflineEarningsView>();
    });
    // It has to go on while the slot is hidden.
    RunRoutine(entry, entry.KeepUpToDate());
    return entry;
}

Routine OfflineEarningsButton::KeepUpToDate() {
    for (;;) {
        Refresh();
        co_await Seconds(1);
    }
}

void OfflineEarningsButton::Refresh() {
    const OfflineEarningsManager& earnings = *OfflineEarningsManager::Instance();
    const bool isDue = earnings.CanShowPopup();
    object.SetActive(OfflineEarningsManager::CoinsPerHours() > 0);
    // Due earnings also wait for a video to be ready; until then the button is disabled and its
    // caption says that it is loading.
    button->SetInteractable(isDue && Publisher::Instance().IsRewardedVideoAvailable());
    button->badge->object.SetActive(button->Interactable());
    // Rounding down makes any time past the moment negative: 0.4 seconds left shows as 0, while
    // -0.4 becomes -1 and hides the caption. That happens when the hour has passed but this run
    // has already collected.
    const double seconds = std::floor(earnings.NextCollect().TotalSeconds());
    button->caption->object.SetActive(isDue || seconds >= 0);
    if (isDue)
        button->caption->SetText(Translate(button->Interactable() ? "CLAIM" : "Loading"));
    else
        button->caption->SetText(TimerUtils::FormatTime(
            TimerUtils::SecondsWithinSpan(seconds, OfflineEarningsManager::LeastTimeAway.TotalSeconds()), 3, false));
}

}  // namespace Gonflo
