/*
 * Trades a rewarded video for a fixed sum of coins. A press passes the video player a callback,
 * and only a call with true pays: a haptic, a credit to the wallet, then the coin animation.
 */
#include "economy/ad_offers/iap_rv_coins.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "framework/haptics/haptic_helper.h"
#include "progression/corner_mark.h"
#include "startup/ads/qz_kelda.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

IAPRVCoins& IAPRVCoins::Build(Object& root) {
    auto& offer = root.Add<IAPRVCoins>();
    const auto button = Kit::SideWidget(root, "FreeCoins", "icons/coins", Tone::Green, fmt::format("+{}", Amount))
                            .OnClick(offer, &IAPRVCoins::OnClicked);
    AddCornerMark(*button->body, "Video", "glyphs/play", Palette::Pink);
    return offer;
}

void IAPRVCoins::OnClicked() {
    // The wallet asks, so that a video is paid for even if this button has gone by its end.
    const auto pay = [](bool earned) {
        if (earned) AddCurrency();
    };
    QZKelda::ShowRewardedVideo(*CurrencyManager::Instance(), pay, "IAPRVCoins");
}

void IAPRVCoins::AddCurrency() {
    HapticHelper::MediumImpact();
    // The wallet is credited before the animation starts, so the balance does not wait for it.
    // Both use Amount, so the 30 coins shown match the 30 paid.
    CurrencyManager::Instance()->AddCoins(Amount, {TransactionPlacement::shop_rv});
    OldGenericRewardAnimator::AnimateCurrency({.qty = Amount, .steps = Amount});
}

}  // namespace Gonflo
