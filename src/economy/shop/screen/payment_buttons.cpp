/*
 * Offers the two ways to get more from a page, for coins or for a video, and shows its message.
 * ShopPayment calls each UpdateVisual; the buttons keep the page and the price or reward they
 * show, and a tap works with those kept values. They unlock nothing themselves: they go through
 * Shop::Pay and Shop::Reward, and ShopPayment answers the shop's events.
 */
#include "economy/shop/screen/payment_buttons.h"

#include "economy/shop/shop.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/localization/qz_localization_manager.h"
#include "publisher/publisher.h"
#include "startup/telemetry/qz_analytics.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// An icon that is not set gives an empty text instead of a tag without a name.
std::string Inline(const Sprite& icon) {
    return icon ? fmt::format("<sprite name=\"{}\">", icon.Name()) : "";
}

/// "950", "1.35K", "2M".
std::string ShortNumber(double value) {
    constexpr const char* Units[] = {"", "K", "M", "B"};
    std::size_t unit = 0;
    // Fractions are cut first: 1349.7 becomes 1349, then 1.349, and prints as "1.35K". The limit
    // is 999.5 because three digits would round that up and print "1e+03"; 999600 passes through
    // 999.6 to 0.9996 and reads "1M".
    for (value = std::trunc(value); value >= 999.5 && unit + 1 < std::size(Units); value /= 1000) ++unit;
    return fmt::format("{:.3g}{}", value, Units[unit]);
}

// A type other than coin or item is reported as a boost.
const char* NameOf(RewardType type) {
    return type == RewardType::Coin ? "Coin" : type == RewardType::Item ? "Item" : "Boost";
}

void Track(std::string eventName, Json properties) {
    const Publisher& publisher = Publisher::Instance();
    properties.Set("level_number", publisher.RecordedLevel());
    properties.Set("game_count", std::to_string(publisher.GameCount()));
    QZAnalytics::TrackCustomEvent(std::move(eventName), std::move(properties), "custom");
}

}  // namespace

ButtonPayment& ButtonPayment::Build(Object& root) {
    auto& payment = root.Add<ButtonPayment>();
    payment.button = Kit::Button(root, "Unlock", "", Tone::Gold).Fill().OnClick(payment, &ButtonPayment::Pay);
    return payment;
}

void ButtonPayment::UpdateVisual(const Page& page, int owned) {
    currentPage = &page;
    currentPrice = page.GetPaymentValue(owned);
    object.SetActive(true);
    const bool anyLeft = Shop::GetPreSelectedItem(page.identifier);
    // Too few coins only disable the button; the price stays on it.
    button->SetInteractable(anyLeft && currentPrice <= Shop::GetCurrencyAmount(page.payment.paymentType));
    button->SetText(anyLeft ? Translate("Unlock") + " " + Inline(page.payment.paymentIcon) + ShortNumber(currentPrice)
                            : Translate("All items unlocked!"));
}

void ButtonPayment::Pay() {
    if (!currentPage || !Shop::GetPreSelectedItem(currentPage->identifier)) return;
    // A payment that is refused (coins short, or a save that cannot be written) is none to report. The payment moves
    // the button on to the next price.
    const Page& page = *currentPage;
    const double price = currentPrice;
    if (Shop::Pay(page, price)) Track("shop_payment", Json::Object({{"payment_cost", price}, {"page", page.name}}));
}

ButtonReward& ButtonReward::Build(Object& root) {
    auto& reward = root.Add<ButtonReward>();
    reward.button = Kit::VideoButton(root, "WatchVideo", "").Fill().OnClick(reward, &ButtonReward::OnClicked);
    return reward;
}

void ButtonReward::UpdateVisual(const Page& page, int owned) {
    currentPage = &page;
    currentReward = page.GetRewardValue(owned);
    object.SetActive(true);
    if (page.reward.rewardType == RewardType::Item)
        button->SetText(Translate("FREE!"));
    else
        button->SetText("+" + ShortNumber(currentReward) + Inline(page.reward.rewardIcon));
    UpdateInteractivity();
}

// Update calls this each frame, so the button follows the supply of videos without an event for
// it.
void ButtonReward::UpdateInteractivity() {
    // Coins and boosts do not run out, but items do. Until UpdateVisual has set a page, the button
    // stays off.
    const bool hasPrize = currentPage && (currentPage->reward.rewardType != RewardType::Item ||
                                          Shop::GetPreSelectedItem(currentPage->identifier));
    button->SetInteractable(hasPrize && Publisher::Instance().IsRewardedVideoAvailable());
}

void ButtonReward::OnClicked() {
    // The exchange sets the flag and tells whether it was set already, so a second tap before the
    // callback is dropped. The callback clears it whether or not the video was completed.
    if (std::exchange(watching, true)) return;
    // Page and reward are copied at the tap: if the panel turns to another page during the video,
    // the player still gets what the button promised.
    const auto onCompleted = [this, page = currentPage, reward = currentReward](bool completed) {
        watching = false;
        if (completed) ClaimReward(*page, reward);
    };
    Publisher::Instance().ShowRewardedVideo(*this, onCompleted, VideoPlacement);
}

void ButtonReward::ClaimReward(const Page& page, double reward) {
    SoundManager::PlayFX(SoundFX::SOUND_COIN);
    HapticHelper::MediumImpact();
    Track("shop_give_reward", Json::Object({{"rv_shown", Publisher::Instance().RewardedVideoCount()},
                                            {"reward_type", NameOf(page.reward.rewardType)},
                                            {"reward_quantity", reward}}));
    Shop::Reward(page, reward);
    Shop::LaunchRewardAnimation(transform, reward, page.reward.rewardType);
}

MessageViewer& MessageViewer::Build(Object& root) {
    auto& viewer = root.Add<MessageViewer>();
    viewer.text = Kit::Text(root, "Text", "", Type::Outlined(TypeSize::Body).Wrapped()).Fill();
    return viewer;
}

void MessageViewer::UpdateVisual(const Page& page) {
    object.SetActive(true);
    text->SetText(Translate(page.message.text));
}

}  // namespace Gonflo
