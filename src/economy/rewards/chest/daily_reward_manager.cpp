/*
 * Runs the daily chest popup from the draw to the payment. `Show` resets the chests and fixes the
 * prize before any tap; `OpenChest` opens the picked chest and then the decoys, and
 * `OnChestOpened` fills each one as its clip ends. The prize is handed to `owedReward` as a
 * callback, and `CollectReward` has it paid once the picked chest is open. The buttons that follow
 * lead back to `Show` for a paid pick, or to `Hide`, which runs the caller's callback.
 */
#include "economy/rewards/chest/daily_reward_manager.h"

#include "economy/currency/currency_manager.h"
#include "economy/rewards/chest/daily_reward_chest.h"
#include "economy/rewards/daily/daily_rewards_table.h"
#include "economy/rewards/daily/owed_reward.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/utility/random/qz_random.h"
#include "gameplay/flow/score/current_level.h"
#include "publisher/publisher.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

/// Over the home screen, and under the frame's screens.
constexpr int SortingOrder = 5000;
constexpr const char* AdPlacement = "DailyReward";
constexpr int ChestsMax = 6;
constexpr float ChestStagger = 0.1f;
constexpr float FadeSeconds = 0.5f;
constexpr float ShadowAlpha = 0.6f;
constexpr float DecoyDelay = 1;
constexpr float ButtonsDelay = 1;
constexpr float CheerDelay = 0.1f;

}  // namespace

DailyRewardManager& DailyRewardManager::Build(Object& root) {
    auto& manager = root.Add<DailyRewardManager>();
    manager.owedReward = root.Add<OwedReward>();
    const Json table = DailyRewardsTable("chest");
    manager.defaultRewards = DailyRewardRewardInfo::ListFromJson(table);
    // One reward goes to the picked chest and one to each of the other five, so with fewer than
    // six the decoys would run out.
    if (std::ssize(manager.defaultRewards) < ChestsMax) table.Fail("there are fewer rewards than chests");

    Kit::Canvas(root, SortingOrder);
    Object& popup = Kit::Group(root, "Popup").Hidden();
    Kit::Sky(popup, Palette::MapSkyTop, Palette::MapSkyBottom)->raycastTarget = true;
    manager.shadow = Kit::Dim(popup);
    Object& content = Kit::SafeArea(popup);
    // The group sits on the content inside the popup, so the fade leaves the sky alone. `Show` and
    // `Hide` switch its parent, and with it the whole popup.
    manager.canvasGroup = content.Add<CanvasGroup>();

    Object& grid = Kit::Grid(content, "Chests", {300, 340}, 3, 36).Size(1000, 720).At(Anchor::Center, 0, 40);
    for (int number = 1; number <= ChestsMax; ++number) {
        DailyRewardChest& chest = DailyRewardChest::Build(AddUi(grid, "Chest"), number);
        // The routine belongs to the manager, so the `StopAllRoutines` in `Show` and `Hide` ends
        // it.
        chest.picked.Subscribe(manager, [&manager, &chest] { manager.StartRoutine(manager.OpenChest(chest)); });
        chest.opened.Subscribe(manager, [&manager, &chest] { manager.OnChestOpened(chest); });
        manager.chests.emplace_back(chest);
    }
    Kit::Ribbon(content, "Ribbon", Translate("Daily chest")).At(Anchor::Center, 0, 680);
    manager.caption = Kit::Heading(content, "Caption", "").Width(960).At(Anchor::Center, 0, 510);
    RewardDressing::AddCoinCounter(content);

    const Place offer = Place::Center(0, -480).Size(760, 180);
    manager.rvButton = Kit::VideoButton(content, "PickVideo", Translate("Open one"))
                           .Placed(offer)
                           .OnClick(manager, &DailyRewardManager::OnRVClicked)
                           .Root();
    manager.coinButton = Kit::PriceButton(content, "PickCoins", Translate("Open one"), ExtraPickPrice)
                             .Placed(offer)
                             .OnClick(manager, &DailyRewardManager::OnCoinClicked)
                             .Root();
    manager.noThanksButton = Kit::TextButton(content, "Decline", Translate("No thanks"), Color::White)
                                 .At(Anchor::Center, 0, -670)
                                 .OnClick(manager, &DailyRewardManager::Hide)
                                 .Root();
    return manager;
}

bool DailyRewardManager::IsRewardAvailable() const {
    return CurrentLevel::Get() >= FirstLevel && gate.IsRewardAvailable();
}

void DailyRewardManager::FirstShow(std::function<void()> onClose) {
    callback = std::move(onClose);
    Show(false);
}

void DailyRewardManager::Show(bool paidFor) {
    StopAllRoutines();
    clicked = false;
    isPaidFor = paidFor;
    // Has to come before the reward is held, because the held callback pays whatever `realReward`
    // contains when it runs.
    InitRewards();
    // The coins or the video have already been given at this point, so the prize is owed before a
    // chest is touched. A free pick is held in `OpenChest` instead.
    if (isPaidFor) owedReward->Hold([this] { GiveReward(); });
    canvasGroup->object.Parent()->SetActive(true);
    Tweens::Kill(*canvasGroup);
    canvasGroup->alpha = 0;
    // Survives a general kill of tweens, which could otherwise leave the content at zero alpha.
    Tweens::Fade(*canvasGroup, 1, FadeSeconds).Unscaled().SurviveKillAll();
    for (Object* button : {rvButton, coinButton, noThanksButton}) button->SetActive(false);
    for (int index = 0; index < ChestsMax; ++index) chests[index]->SetUp(float(index) * ChestStagger);

    const bool canPick = isPaidFor || IsRewardAvailable();
    // The fade begun in `OpenChest` may still be running when an extra pick is bought, and would
    // darken the new round.
    Tweens::Kill(*shadow);
    shadow->color.a = canPick ? 0 : ShadowAlpha;
    ShowCaption(canPick);
    if (canPick) return;
    // Comes after `SetUp`, which makes the chests interactable and starts their idle loops; `Lock`
    // undoes both.
    for (DailyRewardChest* chest : chests) chest->Lock();
    ShowButtons();
}

void DailyRewardManager::InitRewards() {
    // Starts from the full list each time, since the last round used up its decoys. `drawnIndex`
    // therefore stays valid from one round to the next.
    decoys = defaultRewards;
    for (DailyRewardRewardInfo& reward : decoys) reward.Setup();
    // A walk that lands on nothing keeps the last draw's reward, or else takes the first that can be looted.
    if (const std::optional<int> drawn = DailyRewardRewardInfo::Draw(decoys))
        drawnIndex = drawn;
    else if (!drawnIndex)
        drawnIndex = DailyRewardRewardInfo::FirstLootable(decoys).value_or(0);
    const auto drawn = decoys.begin() + *drawnIndex;
    // Copied out before the erase, which invalidates the iterator. Taking it out of the list also
    // keeps this entry from being shown as a decoy.
    realReward = *drawn;
    decoys.erase(drawn);
    QZRandom::Shuffle(decoys);
}

void DailyRewardManager::ShowCaption(bool canPick) {
    caption->SetText(Translate(canPick ? "Pick a chest!" : "Come back tomorrow!"));
}

Routine DailyRewardManager::OpenChest(Ref<DailyRewardChest> chest) {
    // Only the first pick of a round goes on. A second chest tapped before the decoys open finds
    // the flag set and stops here.
    if (std::exchange(clicked, true)) co_return;
    if (!isPaidFor) owedReward->Hold([this] { GiveReward(); });
    chest->OpenChest(false);
    co_await RealSeconds(DecoyDelay);
    // The picked chest has been marked open since the tap, so this greys just the others.
    for (DailyRewardChest* other : chests)
        if (!other->IsOpen()) other->OpenChest(true);
    Tweens::Fade(*shadow, ShadowAlpha, FadeSeconds).Unscaled();
}

void DailyRewardManager::OnChestOpened(DailyRewardChest& chest) {
    // Greyed chests only use up a decoy. The sound, the haptics and the payment belong to the one
    // picked chest, so they run once a round.
    if (chest.IsGreyed()) {
        chest.ShowContent(decoys.back());
        decoys.pop_back();
        return;
    }
    HapticHelper::MediumImpact();
    StartRoutine(CollectReward());
    SoundManager::PlayFX(SoundFX::SOUND_CHEST_OPEN);
    chest.ShowContent(realReward);
}

void DailyRewardManager::GiveReward() const {
    // Paid picks pass through here too, so they also mark the gate. The flush comes last, to cover
    // both the mark and the prize.
    gate.Collect();
    realReward.GiveReward(TransactionInfo::NotUsed);
    Prefs::Flush();
}

Routine DailyRewardManager::CollectReward() {
    // Paid before the buttons appear, so that coins just won count towards the price: 60 coins and
    // a prize of 50 are enough for the coin button.
    owedReward->Pay();
    co_await RealSeconds(ButtonsDelay);
    ShowCaption(false);
    ShowButtons();
    co_await RealSeconds(CheerDelay);
    SoundManager::PlayFX(SoundFX::SOUND_BIG_COLLECT);
}

void DailyRewardManager::ShowButtons() {
    // Needed for the locked popup, where no pick has set the flag.
    clicked = true;
    // Coins and video are never offered together: from 100 coins up the player sees the price, and
    // below that the video.
    const bool canPay = CurrencyManager::Coins() >= ExtraPickPrice;
    coinButton->SetActive(canPay);
    rvButton->SetActive(!canPay);
    noThanksButton->SetActive(true);
}

void DailyRewardManager::OnCoinClicked() {
    CurrencyManager::Instance()->SpendCoins(ExtraPickPrice, TransactionInfo::NotUsed);
    OnComplete(true);
}

void DailyRewardManager::OnRVClicked() {
    Publisher& publisher = Publisher::Instance();
    const auto done = [this](bool success) { OnComplete(success); };
    if (publisher.IsRewardedVideoAvailable())
        publisher.ShowRewardedVideo(*this, done, AdPlacement);
    else if (publisher.IsInterstitialAvailable())
        publisher.ShowInterstitial(*this, done, AdPlacement, true);
    else
        OnComplete(true);
}

void DailyRewardManager::OnComplete(bool success) {
    if (success) Show(true);
}

void DailyRewardManager::Hide() {
    StopAllRoutines();
    canvasGroup->object.Parent()->SetActive(false);
    // Emptied before it runs, so it is called once for each `FirstShow`, and a callback that opens
    // the popup again keeps its new one.
    if (const auto done = std::exchange(callback, nullptr)) done();
}

}  // namespace Gonflo
