/*
 * Runs a chest popup as a small state machine, where SetState shows what belongs to each state. A
 * finished unlock video leads from the shut chest through a timed opening to the collect buttons.
 * Next and the claims pass through Decide, which lets one of them through per opening. A claim
 * pays and saves first, then plays the flying rewards, and the coins' arrival runs the callback
 * and closes the popup.
 */
#include "economy/rewards/level_end/unlock_chest_popup.h"

#include "economy/currency/currency_counters.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/icon_rewards_data.h"
#include "economy/currency/inventory_panel.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "economy/currency/skip_it_component.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "economy/rewards/level_end/popup_chest.h"
#include "economy/rewards/wheel/daily_reward_wheel_manager.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "framework/injection/auto_injector.h"
#include "framework/injection/di_container.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/win/reward_view.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/juiciness.h"
#include "startup/telemetry/game_tracking.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

using InventoryTypes::EInventoryType;

// Longer than the chest's own clip, which lasts 1 second and bursts at 0.9, so the open chest is
// seen for about 0.6 seconds before the rewards appear.
constexpr float OpeningSeconds = 1.5f;

const Place UnderChest = Place::Bottom(0, 200).Size(760, 260);
const Place VideoButton = Place::Center(0, -440).Size(680, 180);
const Place PlainButton = Place::Center(0, -630).Size(440, 140);

RewardView& AddReward(Object& row, std::string name, EInventoryType type) {
    RewardView& view = RewardView::Build(AddUi(row, std::move(name), Place::Center().Size(220, 250)));
    view.icon->SetSprite(IconRewardsData::GetIconByType(type));
    return view;
}

// The counter's contents must be built before this is called, because the result of the search is
// used unchecked.
RectTransform& IconOf(Object& counter) {
    return counter.GetInChildren<Counter>(Search::IncludeInactive)->icon->rect;
}

}  // namespace

UnlockChestPopup& UnlockChestPopup::Build(Object& root) {
    // The frame makes its screens at any time, and this one needs services.
    root.Add<Framework::AutoInjector>();
    auto& popup = root.Add<UnlockChestPopup>();
    Object& safeArea = Kit::SafeArea(root);
    RewardDressing::AddCoinCounter(safeArea);
    popup.coinsTargetPos = IconOf(*safeArea.Find("Coins"));
    Object& ticketCounter =
        AddUi(safeArea, "Tickets", Place::TopRight(-HudLayout::Margin - 440, HudLayout::TopRowY).Size(240, 88));
    Kit::Panel(ticketCounter, "Ground", {}, Palette::SoftInk, Box::Round).Fill();
    InventoryPanel::Build(ticketCounter, EInventoryType::SpinWheelTickets);
    popup.ticketTargetPos = IconOf(ticketCounter);

    Object& card = Kit::Popup(safeArea, Translate("Treasure chest"), {860, 920}, Tone::Gold).At(Anchor::Center, 0, 150);
    popup.card = card;
    popup.chest = PopupChest::Build(AddUi(card, "Stage", Place::Top(0, -330)));
    popup.rewards = Kit::Row(card, "Rewards", 40).Placed(UnderChest).Root();
    popup.coins = AddReward(*popup.rewards, "CoinsReward", EInventoryType::Coin);
    popup.tickets = AddReward(*popup.rewards, "TicketsReward", EInventoryType::SpinWheelTickets);

    // Shares its place with the rewards row; SetState never shows both.
    popup.lockSign = AddUi(card, "LockSign", UnderChest);
    const auto remaining = Kit::Pill(*popup.lockSign, "Remaining", "icons/padlock").Size(380, 120);
    popup.remainingBallsLbl = remaining.At(Anchor::Top, 0, -70)->label;
    Kit::Body(*popup.lockSign, "Hint", Translate("Keep sending balloons to open it!"))
        .Size(740, 120)
        .At(Anchor::Bottom, 0, 50);

    popup.AddUnlockSection(safeArea);
    popup.AddCollectSection(safeArea);
    return popup;
}

void UnlockChestPopup::AddUnlockSection(Object& parent) {
    unlockSection = AddUi(parent, "UnlockSection");
    // The offer has an object of its own, so that it can be hidden while Next stays.
    unlockNextRvButton = AddUi(*unlockSection, "UnlockOffer", VideoButton);
    SkipItComponent::Build(*unlockNextRvButton,
                           {"Unlock", Translate("Open now"), "UnlockChest", TransactionPlacement::level_end_chest})
        .onRvWatchCallback.Subscribe(*this, &UnlockChestPopup::UnlockWithRv);
    Kit::Button(*unlockSection, "Next", Translate("Next"), Tone::Blue)
        .Placed(PlainButton)
        .OnClick(*this, &UnlockChestPopup::OnNext);
}

void UnlockChestPopup::AddCollectSection(Object& parent) {
    collectSection = AddUi(parent, "CollectSection");
    // The format comes from a translation, so it can only be checked as it runs: a malformed
    // placeholder in it throws here.
    const std::string text = fmt::format(fmt::runtime(Translate("UNLOCK_CHEST_REWARDS_X")), RvRewardsMp);
    SkipItComponent::Build(AddUi(*collectSection, "DoubleOffer", VideoButton),
                           {"ClaimDouble", text, "DoubleChestReward", TransactionPlacement::level_end_chest_rv})
        .onRvWatchCallback.Subscribe(*this, [this] { Claim(RvRewardsMp); });
    Kit::Button(*collectSection, "Claim", Translate("CLAIM"), Tone::Blue).Placed(PlainButton).OnClick(*this, [this] {
        Claim(1);
    });
}

void UnlockChestPopup::Inject(Framework::Injector& in) {
    in(inventoryManager);
}

void UnlockChestPopup::OnOpening() {
    // The popup object can be opened again, so what the last opening decided has to be cleared.
    unlockWithRv = decided = false;
    remainingBallsLbl->SetText(Kit::Number(Properties().remainingBalls));
    // Puts back the single amounts, which a doubled claim would have left at 100 and 2.
    ShowAmounts(1);
    // Without the wheel's tutorial behind them, a player at level 5 gets no video offer, and one
    // at level 6 does.
    unlockNextRvButton->SetActive(DailyRewardWheelManager::DailyRewardFreeTutorialDone() ||
                                  CurrentLevel::Get() > RvUnlockLevelForOldUsers);
    chest->Reset();
    if (IsJuicy()) chest->PlayJuicy();
    Kit::PopIn(*card);
    // Comes last because it may start the opening clip at once; resetting the chest after it would
    // shut the chest again.
    SetState(Properties().chestState);
}

// While the chest opens, all four of these objects are hidden, so there is nothing to press until
// the routine moves on.
void UnlockChestPopup::SetState(ChestState state) {
    chestState = state;
    lockSign->SetActive(state == ChestState::UnlockChest);
    unlockSection->SetActive(state == ChestState::UnlockChest);
    rewards->SetActive(state == ChestState::CollectChest);
    collectSection->SetActive(state == ChestState::CollectChest);
    if (state == ChestState::CollectChest) Kit::PopIn(*rewards);
    if (state == ChestState::ChestAnimation) StartRoutine(OpenChestAnimation());
}

Routine UnlockChestPopup::OpenChestAnimation() {
    chest->Open();
    // Real time, like the chest's unscaled animator, so the wait and the clip stay together when
    // game time is slowed or paused.
    co_await RealSeconds(OpeningSeconds);
    SetState(ChestState::CollectChest);
}

void UnlockChestPopup::UnlockWithRv() {
    // A video can end after the player has pressed Next, or report twice; neither may open the
    // chest. `decided` stays false here, since the claim is still to come.
    if (decided || chestState != ChestState::UnlockChest) return;
    unlockWithRv = true;
    SetState(ChestState::ChestAnimation);
}

bool UnlockChestPopup::Decide(ChestState expected) {
    // The state is tested first, so a call in the wrong state doesn't use up the choice. The
    // exchange then gives false to the first caller and true to later ones, who are turned away.
    if (chestState != expected || std::exchange(decided, true)) return false;
    unlockSection->SetActive(false);
    collectSection->SetActive(false);
    return true;
}

void UnlockChestPopup::OnNext() {
    if (Decide(ChestState::UnlockChest)) Finish(Properties().chestFinishesCb);
}

void UnlockChestPopup::Claim(int multiplier) {
    if (!Decide(ChestState::CollectChest)) return;
    ShowAmounts(multiplier);
    // The base and the video's extra are paid apart, so each is recorded under its own placement:
    // a doubled claim pays 50 coins and 1 ticket twice.
    Pay(1, TransactionPlacement::level_end_chest);
    if (multiplier > 1) Pay(multiplier - 1, TransactionPlacement::level_end_chest_rv);
    // Runs before the flush, so what the callback stores is written out together with the payment.
    if (Properties().chestPaidCb) Properties().chestPaidCb();
    Prefs::Flush();

    // Both flights carry the base amounts, even for a doubled claim. They are display only, as the
    // balance has already changed.
    OldGenericRewardAnimator::AnimateCurrency({.qty = TicketsReward,
                                               .steps = TicketsReward,
                                               .origin = &tickets->icon->rect,
                                               .destination = ticketTargetPos,
                                               .icon = tickets->icon->GetSprite(),
                                               .size = Vec2(150)});
    // Only this flight ends the popup; the tickets' flight has no callback.
    OldGenericRewardAnimator::AnimateCurrency({.qty = CoinsReward,
                                               .steps = CoinsReward,
                                               .origin = &coins->icon->rect,
                                               .destination = coinsTargetPos,
                                               .size = Vec2(50),
                                               .circleSize = 150,
                                               .owner = *this,
                                               .finalCallback = [this] { Finish(Properties().chestClaimedCb); }});
}

void UnlockChestPopup::ShowAmounts(int multiplier) {
    coins->amountLabel->SetText(Kit::Number(CoinsReward * multiplier));
    tickets->amountLabel->SetText(Kit::Number(TicketsReward * multiplier));
}

void UnlockChestPopup::Pay(int times, TransactionPlacement placement) {
    // Tells how the chest was opened, not whether the claim was doubled: a chest opened by video
    // marks both of its payments as rv.
    const TransactionInfo info{placement, unlockWithRv ? TransactionSubPlacement::rv : TransactionSubPlacement::normal};
    CurrencyManager::Instance()->AddCoins(CoinsReward * times, info);
    inventoryManager->AddAndSync(InventoryTypes::SpinWheelTickets, TicketsReward * times);
    // Reported after the tickets are added, so the balance sent includes them.
    GameTracking::OnItemTransaction(info, TransactionItem::tickets, ItemType::soft_currency, TransactionType::In,
                                    TicketsReward * times, inventoryManager->Get(InventoryTypes::SpinWheelTickets));
}

// Takes its own copy, so the function stays alive even if running it changes the properties it
// came from. An empty one is skipped, and the popup closes all the same.
void UnlockChestPopup::Finish(std::function<void()> callback) {
    if (callback) callback();
    UI_Close();
}

}  // namespace Gonflo
