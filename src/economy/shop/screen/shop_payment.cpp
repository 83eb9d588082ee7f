/*
 * Takes a purchase from the payment to the tile that lights up. The shop's events arrive here: a
 * payment or an item reward enters LaunchUnlockAnimation, which unlocks at once or starts the
 * roulette. While that runs, paidPage holds the debt, and CompleteRoulette settles it when the
 * time is up, when the shop is asked to hide, and on pause or quit. UpdateVisual redraws the
 * panel, either directly or through the stale flag in LateUpdate.
 */
#include "economy/shop/screen/shop_payment.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "economy/reward_haptic.h"
#include "economy/shop/screen/category_visual.h"
#include "economy/shop/screen/page_visual.h"
#include "economy/shop/screen/payment_buttons.h"
#include "economy/shop/shop.h"
#include "engine/ui/ui.h"
#include "framework/audio/sound_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int FlyingCoins = 10;

int BoughtItems(const Page& page) {
    int bought = 0;
    for (const Item* item : Shop::GetItems(page.identifier)) bought += TruncateToInt(item->Amount());
    // Counts pieces, not finished items: one item at 3 and another at 1 give 4.
    return bought;
}

void UnlockInModel(const Page& page) {
    // An item that still lacks pieces cannot be worn.
    const Item* item = Shop::GetPreSelectedItem(page.identifier);
    // With a maxValue of 3, the step from 1 to 2 passes false and the step from 2 to 3 passes
    // true.
    Shop::UnlockPreSelectedItem(page.identifier, item && item->Amount() + 1 >= item->config->maxValue);
}

void FlyReward(Transform& source, double amount, RewardType type) {
    if (type != RewardType::Coin) return;
    OldGenericRewardAnimator::AnimateCurrency(
        {.qty = TruncateToInt(amount), .steps = FlyingCoins, .origin = &RectOf(source.object)});
}

}  // namespace

ShopPayment& ShopPayment::Build(Object& root, std::vector<Ref<CategoryVisual>> categories) {
    auto& panel = root.Add<ShopPayment>();
    panel.categories = std::move(categories);
    root.Add<RowLayout>(24.f);
    panel.message = MessageViewer::Build(AddUi(root, "Message"));
    panel.paymentButton = ButtonPayment::Build(AddUi(root, "Payment"));
    panel.rewardButton = ButtonReward::Build(AddUi(root, "Reward", Place::Fill().Width(400)));
    return panel;
}

void ShopPayment::Awake() {
    ShopEvents& shop = Shop::Events();
    shop.pageChanged.Subscribe(*this, [this](const Page& page, const Category&) {
        currentPage = &page;
        UpdateVisual();
    });
    shop.paymentSucceeded.Subscribe(*this, &ShopPayment::LaunchUnlockAnimation);
    shop.rewardSucceeded.Subscribe(*this, [this](const Page& page) {
        if (page.reward.rewardType == RewardType::Item) LaunchUnlockAnimation(page);
    });
    shop.askToHide.Subscribe(*this, &ShopPayment::CompleteRoulette);
    shop.askForRewardAnimation.Subscribe(*this, FlyReward);
    // An unlock is announced before the page has picked its next item, so the panel looks later.
    shop.itemUnlocked.Subscribe(*this, [this](Item&) { stale = true; });
    // Several changes in one frame lead to a single redraw.
    CurrencyManager::Instance()->CoinCurrency().onValueChanged.Subscribe(*this, [this] { stale = true; });
}

void ShopPayment::LateUpdate() {
    if (stale) UpdateVisual();
}

void ShopPayment::OnDestroy() {
    // Settles the debt in the model alone, since tiles and buttons may be gone by now.
    if (paidPage) UnlockInModel(*paidPage);
}

// Matches by address, so the page must be the very object the visuals were built from.
PageVisual* ShopPayment::VisualOf(const Page& page) const {
    for (const CategoryVisual* category : categories)
        for (PageVisual* visual : category->pageVisualList)
            if (&visual->GetPage() == &page) return visual;
    return nullptr;
}

void ShopPayment::UpdateVisual() {
    stale = false;
    if (!currentPage) return;
    const Page& page = *currentPage;
    // While the roulette runs, what it is about to unlock has been paid for: the balance has dropped, and the buttons
    // already ask for the next one.
    const int owned = BoughtItems(page) + (&page == paidPage ? 1 : 0);
    // The parts' own UpdateVisual switches them on, so it is called only for those the page uses.
    paymentButton->object.SetActive(page.payment.usePayment);
    rewardButton->object.SetActive(page.reward.useReward);
    message->object.SetActive(page.message.useMessage);
    if (page.payment.usePayment) paymentButton->UpdateVisual(page, owned);
    if (page.reward.useReward) rewardButton->UpdateVisual(page, owned);
    if (page.message.useMessage) message->UpdateVisual(page);
}

void ShopPayment::LaunchUnlockAnimation(const Page& page) {
    // A roulette still running is settled first, or setting paidPage below would lose the item it
    // owes.
    CompleteRoulette();
    const std::size_t locked = Shop::GetItems(page.identifier).size() - Shop::GetUnlockedItems(page).size();
    // With fewer than two locked items there is nothing to choose between. The check on VisualOf
    // also covers PlayRoulette, which uses its result without asking.
    if (locked < 2 || !page.unlockRandomly || !VisualOf(page)) return UnlockItem(page);
    paidPage = &page;
    Shop::PromisePreSelectedItem(page.identifier);
    Shop::ChangeShopInteractivity(false);
    roulette = RunRoutine(*this, PlayRoulette());
}

// The hops are for show: the shop's preselected item is unlocked, not the tile highlighted last.
// The clock is unscaled, so slowed or stopped game time does not hold it up.
Routine ShopPayment::PlayRoulette() {
    const auto [tickRateCurve, duration] = shopPurchaseData;
    const float start = Time::UnscaledNow();
    for (float elapsed = 0; elapsed < duration; elapsed = Time::UnscaledNow() - start) {
        SoundManager::PlayFX(SoundFX::SOUND_CLICK);
        PlayRewardHaptic();
        const float interval = tickRateCurve.Evaluate(elapsed / duration);
        // A hop needs room for its whole interval: with 0.2 seconds left and an interval of 0.35,
        // the highlight stays and the wait is cut to 0.2.
        if (interval < duration - elapsed) VisualOf(*paidPage)->HighlightRandomLockedItem();
        co_await RealSeconds(std::min(interval, duration - elapsed));
    }
    CompleteRoulette();
}

void ShopPayment::CompleteRoulette() {
    if (!paidPage) return;
    // Stopped before paidPage is cleared, as each hop reads it.
    roulette.Stop();
    SoundManager::PlayFX(SoundFX::SOUND_SUCCESS);
    HapticHelper::MediumImpact();
    // Cleared before the unlock, because UpdateVisual adds 1 while it is set: 4 pieces count as 5
    // during the roulette and must be 5 after it, not 6.
    UnlockItem(*std::exchange(paidPage, nullptr));
    Shop::ChangeShopInteractivity(true);
}

void ShopPayment::UnlockItem(const Page& page) {
    UnlockInModel(page);
    // The highlight leaves the last hop for the selected tile; if none on the page is selected, it
    // goes out.
    if (PageVisual* visual = VisualOf(page)) visual->HighlightCurrentItem();
    UpdateVisual();
}

}  // namespace Gonflo
