/*
 * Runs a prize wheel whose winner is drawn before it turns. Init has to come first, as it supplies
 * the checker and the collect callback and fills the wedges. A spin, free or earned by a video,
 * then draws a wedge, leaves its payment with `owedPrize`, turns the disc to it, has the prize
 * paid and shows it on a card. The two kinds of spin differ only in how the payment is labelled.
 */
#include "economy/rewards/wheel/daily_reward_wheel.h"

#include "economy/rewards/daily/daily_rewards_table.h"
#include "economy/rewards/daily/owed_reward.h"
#include "economy/rewards/daily/reward_popups.h"
#include "economy/rewards/wheel/wheel_disc.h"
#include "engine/core/math/random.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/localization/qz_localization_manager.h"
#include "startup/ads/qz_kelda.h"
#include "startup/telemetry/game_tracking.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float FullTurnsDegrees = 1080;
constexpr float SpinSeconds = 2;
/// How far from a wedge's middle the wheel may stop, in wedges: short of the edge, so that there is no doubt.
constexpr float StopSpread = 0.4f;
/// Long enough to see the wedge light up before the card covers it.
constexpr float CollectedDelaySeconds = 0.6f;

// Skins and boosters are set up as themselves; the other types, such as the incremental ones and
// the survival ticket, are set up as coins.
void SetupReward(DailyRewardRewardInfo& reward) {
    using enum REWARD_TYPE;
    const REWARD_TYPE type = reward.type;
    if (type == SKIN || type == BOOSTER_FREEZE || type == BOOSTER_STEEL || type == BOOSTER_SHRINK)
        reward.Setup();
    else
        reward.SetupAsCoins();
}

}  // namespace

DailyRewardWheel& DailyRewardWheel::Build(Object& root) {
    auto& wheel = root.Add<DailyRewardWheel>();
    const Json table = DailyRewardsTable("luckyWheel");
    table.AllowOnly({"pool", "fallback", "best"});
    wheel.lootableRewards = DailyRewardRewardInfo::ListFromJson(table["pool"]);
    wheel.fallbackReward = DailyRewardRewardInfo::FromJson(table["fallback"]);
    wheel.bestReward = DailyRewardRewardInfo::FromJson(table["best"]);

    wheel.view = WheelStage::Build(root, "Lucky wheel", WedgeCount);
    wheel.view.backButton->clicked.Subscribe(wheel, &DailyRewardWheel::UI_Close);
    wheel.claimButton = Kit::Button(*wheel.view.stage, "Spin", Translate("Free spin"))
                            .Placed(WheelStage::SpinButton)
                            .OnClick(wheel, [&wheel] { wheel.StartRoutine(wheel.Spin(true)); })
                            .Root();
    // Lies in the same place as the free button; RefreshButtonState shows one of the two.
    wheel.rvButton = Kit::VideoButton(*wheel.view.stage, "SpinVideo", Translate("Spin again"), Tone::Blue)
                         .Placed(WheelStage::SpinButton)
                         .OnClick(wheel, &DailyRewardWheel::OnSpinWheelRV)
                         .Root();
    // Over the buttons, which come back under it while it shows.
    wheel.collectedPopup = RewardCollectedPopup::Build(AddUi(root, "Collected", Place::Fill()));
    return wheel;
}

void DailyRewardWheel::Init(const DailyRewardChecker& checker, std::function<void()> collect) {
    dailyRewardChecker = checker;
    onCollect = std::move(collect);
    collectedPopup->HidePopUp();
    RefreshButtonState();
    // Has to come before SetRewards, which reads WedgeCount entries without checking the size.
    DefineRewards();
    SetRewards();
    Kit::PopIn(*view.stage);
}

void DailyRewardWheel::DefineRewards() {
    // The best reward always takes wedge 0. The others are picked one by one, so the same reward
    // can fill several wedges, and an empty pool fills them all with the fallback.
    currentRewards = {bestReward};
    while (std::ssize(currentRewards) < WedgeCount)
        currentRewards.push_back(lootableRewards.empty() ? fallbackReward : Random::Shared().Pick(lootableRewards));
}

// Before each spin too, or a wedge would still hold the skin that the last one gave.
void DailyRewardWheel::SetRewards() {
    view.disc->ClearHighlight();
    view.disc->SetAngle(0);
    for (int index = 0; index < WedgeCount; ++index) {
        // A reference, not a copy: the setup must reach the stored reward, which is the one paid
        // and shown after the spin.
        DailyRewardRewardInfo& reward = currentRewards[index];
        SetupReward(reward);
        view.disc->SetWedge(index, reward.Sprite(), std::to_string(reward.Amount()));
    }
}

int DailyRewardWheel::GetIndexRewardAmong(std::span<const DailyRewardRewardInfo> rewards) {
    // Wedge 0 shows the best reward and is never won; a draw that lands on nothing gives wedge 1.
    const std::optional<int> drawn = DailyRewardRewardInfo::Draw(rewards.subspan(1));
    // The draw counts from wedge 1, so a result of 3 means wedge 4.
    return drawn ? 1 + *drawn : 1;
}

void DailyRewardWheel::RefreshButtonState() {
    const bool free = dailyRewardChecker.IsRewardAvailable();
    claimButton->SetActive(free);
    rvButton->SetActive(!free);
    view.backButton->object.SetActive(true);
}

void DailyRewardWheel::HideButtons() {
    for (Object* button : {claimButton.Get(), rvButton.Get(), &view.backButton->object}) button->SetActive(false);
}

void DailyRewardWheel::OnSpinWheelRV() {
    // Hidden before the video is asked for, so that a second press can't ask for another. If it
    // isn't earned, the buttons come back.
    HideButtons();
    const auto done = [this](bool earned) {
        if (earned)
            StartRoutine(Spin(false));
        else
            RefreshButtonState();
    };
    QZKelda::ShowRewardedVideo(*this, done, WheelStage::VideoPlacement);
}

Routine DailyRewardWheel::Spin(bool free) {
    HideButtons();
    SetRewards();
    const int index = GetIndexRewardAmong(currentRewards);
    // Holds the index and looks the reward up on payment, so `currentRewards` must not be refilled
    // while the wheel turns.
    view.owedPrize->Hold([this, index, free] { GiveReward(currentRewards[index], free); });

    const float wedge = view.disc->WedgeAngle();
    // Three full turns, then the wedge's middle, give or take 0.4 of a wedge. With wedges of 45
    // degrees, index 2 stops between 1152 and 1188, which is 72 to 108 past the full turns.
    const float stop = FullTurnsDegrees + wedge * (float(index) + Random::Shared().Range(-StopSpread, StopSpread));
    const auto turn = [this, wedge, lastClick = 0.f](float angle) mutable {
        view.disc->SetAngle(angle);
        // Clicks once the disc has moved more than a wedge since the last click. A long frame that
        // passes several wedges clicks once, and the clicks thin out as the turn slows.
        if (angle - lastClick <= wedge) return;
        lastClick = angle;
        view.disc->Flip();
        SoundManager::PlayFX(SoundFX::SOUND_CLICK);
    };
    // What follows, payment included, waits for this tween, so it runs on unscaled time and is
    // kept out of a general kill.
    co_await Finished(
        Tweens::Value(*this, 0.f, stop, SpinSeconds, turn).SetEase(Ease::OutCubic).Unscaled().SurviveKillAll());

    // Paid before the buttons return, so that the checker is asked after `onCollect` has run, and
    // no new spin can start with this prize still held.
    view.owedPrize->Pay();
    RefreshButtonState();
    HapticHelper::MediumImpact();
    view.disc->Highlight(index);
    SoundManager::PlayFX(SoundFX::SOUND_SUCCESS);
    co_await RealSeconds(CollectedDelaySeconds);
    collectedPopup->DisplayPopUp(currentRewards[index]);
}

void DailyRewardWheel::GiveReward(const DailyRewardRewardInfo& reward, bool free) {
    GameTracking::TrackDailyRewardEvent(reward.type, reward.Amount(), free);
    // Called without a test, so Init must be given a real function: an empty one would throw
    // before the reward is given.
    onCollect();
    reward.GiveReward(
        {TransactionPlacement::lucky_wheel, free ? TransactionSubPlacement::free : TransactionSubPlacement::rv});
    // Comes after both the collect callback and the reward, so what they store is written out
    // together.
    Prefs::Flush();
}

}  // namespace Gonflo
