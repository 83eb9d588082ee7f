/*
 * Build lays out the card once, and every opening resets the chest and passes through UpdateState.
 * That method either describes the running event or settles it: it finishes the event, pays a
 * reached target at once and picks the buttons. The countdown calls it too when time runs out with
 * the popup open. Claim only plays the opening clip, while a watched video first pays one more
 * chest. The shared rewardMultiplier counts the paid chests and steers the chest's picture, the
 * burst, the wait and the doubled amounts.
 */
#include "progression/chest_chase/chest_chase_popup.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/inventory_types.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "framework/components/small_components.h"
#include "framework/injection/project_context.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/ui/ui_frame.h"
#include "progression/chest_chase/chest_chase_data.h"
#include "progression/chest_chase/chest_chase_timer_label.h"
#include "publisher/publisher.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* OpenClip = "open";
constexpr float SecondsPerChest = 0.5f;
/// The share of the clip for which the chest rattles before its lid flies up.
constexpr float RattleShare = 0.55f;
constexpr float ChestY = -480;
constexpr float OpenChestY = -390;
constexpr float OpenChestScale = 1.3f;
constexpr float RewardY = -870;
/// The rewards rise with the chest, into the room that the countdown leaves, so that they grow clear of the button.
constexpr float OpenRewardY = -800;

const Place MainButton = Place::Bottom(0, 140).Size(580, 160);
/// Under the card.
const Place SecondButton = Place::Bottom(0, -120).Size(420, 136);

}  // namespace

ChestChasePopup& ChestChasePopup::Build(Object& root) {
    const ChestChaseData& data = ChestChaseData::Instance();
    auto& popup = root.Add<ChestChasePopup>();
    const auto card = Kit::Popup(root, "Chest Chase", {880, 1260}).At(Anchor::Center, 0, 60);
    popup.card = card.Root();
    popup.chestChaseTitle = card->ribbon->object;
    popup.BuildChest();
    popup.descriptionLabel = Kit::Body(card, "Description", "").Size(780, 140).At(Anchor::Top, 0, -200);
    popup.rewards = {popup.BuildReward("Coins", "icons/coins", data.CoinsPerChest, -165),
                     popup.BuildReward("Tickets", "icons/wheel", data.TicketsPerChest, 165)};

    // Hidden until UpdateState finds the event running, since the label's countdown starts when it
    // is enabled.
    const auto pill = Kit::TimerPill(card, "Timer").Size(320, 80).At(Anchor::Top, 0, -700).Hidden();
    popup.timer = pill.Root();
    // An event that ends in front of the player is settled by the same path as one that ended
    // before the opening.
    popup.timer->Add<ChestChaseTimerLabel>(*pill->label).ranOut.Subscribe(popup, [&popup] {
        popup.UpdateState(false);
    });
    popup.BuildButtons();
    return popup;
}

void ChestChasePopup::BuildChest() {
    Object& stage = AddUi(*card, "Stage", Place::Top(0, ChestY));
    rays = Kit::Sunburst(stage, 620, Palette::Gold.WithAlpha(0.45f)).Root();
    chest = Kit::Icon(stage, "Chest", "icons/chest", 380);
    // The same picture in translucent ink, as a child of the chest so that it follows its
    // movement. It is shown only over a lost chest.
    chestFade = Kit::Icon(chest->object, "Fade", "icons/chest", 380, Palette::Ink.WithAlpha(0.6f)).Root();
    UiParticles& burst = RewardDressing::AddBurst(stage);

    const auto pose = [this, &body = chest->transform, &stageRect = RectOf(stage)](float t) {
        // It moves up into the room that the title and the description leave.
        const float rise = Eased(Ease::OutQuad, t);
        stageRect.SetAnchoredPosition({0, Lerp(ChestY, OpenChestY, rise)});
        stageRect.transform.SetLocalScale(Lerp(1, OpenChestScale, rise));
        // Only the height changes, so each tile keeps its own x, -165 or 165. The tiles are looked
        // up through this at each pose, because they are built after the clip.
        for (const Reward& reward : rewards) {
            RectTransform& tile = RectOf(reward.tile->object);
            tile.SetAnchoredPosition({tile.AnchoredPosition().x, Lerp(RewardY, OpenRewardY, rise)});
        }
        const float rattle = InverseLerp(0, RattleShare, t);
        // Three full swings that widen towards 9 as rattle goes from 0 to 1. The sine is back at
        // zero when rattle reaches 1, so the chest stands straight as the lid opens.
        body.SetLocalAngle(9 * rattle * std::sin(6 * Pi * rattle));
        // A single swell over the rest of the clip: 1.18 times the size at t = 0.775, and back to
        // 1 at the end.
        body.SetLocalScale(1 + 0.18f * std::sin(Pi * InverseLerp(RattleShare, 1, t)));
    };
    const auto openLid = [this, &burst] {
        // The multiplier is read when the cue fires, not when the clip is built, so a chest saved
        // by a video opens full.
        chest->SetArt(rewardMultiplier > 0 ? "icons/chest_open" : "icons/chest_empty");
        SoundManager::PlayFX(SoundFX::SOUND_CHEST_OPEN);
        if (rewardMultiplier > 0) burst.Play();
    };
    // The clip's cue only says when; what happens then hangs on the relay's event.
    auto& lidCue = chest->object.Add<AnimationEventRelay>();
    lidCue.animationEvent.Subscribe(*this, openLid);
    // The cue falls at 0.55 of a half second clip, 0.275 seconds in, just where the rattle ends
    // and the swell begins.
    chestAnimator = chest->object.Add<Animator>().Add(
        OpenClip,
        {.seconds = SecondsPerChest, .pose = pose, .cues = {{RattleShare, [&lidCue] { lidCue.OnAnimationEvent(); }}}});
}

ChestChasePopup::Reward ChestChasePopup::BuildReward(std::string name, std::string_view icon, int amount, float x) {
    // The text stays empty here, as ResetChest writes the amount at each opening and so also
    // undoes a doubled one.
    const auto tile = Kit::RewardTile(*card, std::move(name), icon, "").Size(180, 200).At(Anchor::Top, x, RewardY);
    return {amount, tile, Kit::Tag(tile, "X2", "x2", Palette::Pink).Size(84, 52).At(Anchor::TopRight, -24, -10).Root()};
}

void ChestChasePopup::BuildButtons() {
    doubleRewardButton = Kit::VideoButton(*card, "Double", "Claim x2")
                             .Placed(MainButton)
                             .OnClick(*this, &ChestChasePopup::WatchRV)
                             .Root();
    // Shares its place and its handler with the double button. UpdateState shows one of the two at
    // most.
    saveChestButton = Kit::VideoButton(*card, "Save", "Save chest")
                          .Placed(MainButton)
                          .OnClick(*this, &ChestChasePopup::WatchRV)
                          .Root();
    claimButton = Kit::Button(*card, "Claim", "Claim", Tone::Blue)
                      .Placed(SecondButton)
                      .OnClick(*this, &ChestChasePopup::OpenChest)
                      .Root();
    // Gets no place here, because ShowClose sets one each time it shows the button.
    closeButton = Kit::Button(*card, "Close", "Close", Tone::Blue).OnClick(*this, &ChestChasePopup::UI_Close).Root();
}

void ChestChasePopup::Show() {
    auto& frame = Framework::Resolve<Framework::UIFrame>();
    if (!frame.IsVisible<ChestChasePopup>()) frame.Open<ChestChasePopup>();
}

void ChestChasePopup::OnOpening() {
    rewardMultiplier = 1;
    // Must come before UpdateState, which fills in the description that this clears.
    ResetChest();
    Kit::PopIn(*card);
    UpdateState(ChestChaseData::Instance().IsEventRunning());
}

void ChestChasePopup::OnClosing() {
    StopAllRoutines();
    // Left on, the countdown would run out as the popup next wakes, ahead of its opening.
    timer->SetActive(false);
}

void ChestChasePopup::ResetChest() {
    chestChaseTitle->SetActive(true);
    descriptionLabel->SetText("");
    // The clip's first pose is the chest at rest.
    chestAnimator->Play(OpenClip);
    chestAnimator->Stop();
    chest->SetArt("icons/chest");
    for (const Reward& reward : rewards) {
        // Tweens left from an earlier opening would go on changing the scale that is reset below.
        Tweens::Kill(reward.tile->transform);
        reward.tile->object.SetActive(true);
        reward.tile->transform.SetLocalScale(1);
        reward.tile->SetText(std::to_string(reward.amount));
        reward.x2->transform.SetLocalScale(0);
    }
}

void ChestChasePopup::UpdateState(bool active) {
    ChestChaseData& data = ChestChaseData::Instance();
    timer->SetActive(active);
    rays->SetActive(true);
    HideButtons();
    // FinishEvent clears the started flag, so a later opening stops here and cannot pay the same
    // chest again.
    if (!data.IsEventStarted()) return ShowClose(MainButton);
    if (active) {
        descriptionLabel->SetText(
            fmt::format("Complete level {} to win the Chest before time runs out!", data.LevelToFinishChase()));
        return ShowClose(MainButton);
    }

    // Comes before the payment, so the event no longer reads as started once anything is paid. The
    // target level stays saved, so the check below still works.
    data.FinishEvent();
    if (data.IsTargetReached()) {
        descriptionLabel->SetText("CONGRATULATIONS!");
        claimButton->SetActive(true);
        doubleRewardButton->SetActive(true);
        // Paid before any button is tapped, so closing the popup without claiming loses nothing.
        AddReward();
    } else {
        descriptionLabel->SetText("Oh, you run out of time...\nBetter luck next time!");
        saveChestButton->SetActive(true);
        ShowClose(SecondButton);
        chestFade->SetActive(true);
        rays->SetActive(false);
        // Nothing has been paid. A watched video raises this to 1, which pays one chest and makes
        // it open full.
        rewardMultiplier = 0;
    }
}

void ChestChasePopup::HideButtons() {
    for (Object* hidden : {doubleRewardButton, claimButton, closeButton, saveChestButton, chestFade})
        hidden->SetActive(false);
}

void ChestChasePopup::ShowClose(const Place& place) {
    RectOf(*closeButton).SetPlace(place);
    closeButton->SetActive(true);
}

void ChestChasePopup::OpenChest() {
    StartRoutine(PlayOpenAnimation());
}

void ChestChasePopup::WatchRV() {
    Publisher& publisher = Publisher::Instance();
    // The popup stays as it is, so the other button can still be used.
    if (!publisher.IsRewardedVideoAvailable()) return;
    publisher.ShowRewardedVideo(*this, [this](bool success) { OnRewardedFinished(success); });
}

void ChestChasePopup::OnRewardedFinished(bool success) {
    if (success) {
        // Goes from 1 to 2 for a won chest, or from 0 to 1 for a lost one.
        ++rewardMultiplier;
        AddReward();
    }
    // Opens after a failed video too: a won chest shows its single reward, and a lost one turns
    // out empty.
    OpenChest();
}

// Pays exactly one chest at each call. A doubled reward is two calls, so the multiplier must not
// be applied here as well.
void ChestChasePopup::AddReward() {
    const ChestChaseData& data = ChestChaseData::Instance();
    Framework::Resolve<Framework::InventoryManager>().AddAndSync(InventoryTypes::SpinWheelTickets,
                                                                 data.TicketsPerChest);
    CurrencyManager::Instance()->AddCoins(data.CoinsPerChest, TransactionInfo::NotUsed);
}

Routine ChestChasePopup::PlayOpenAnimation() {
    chestAnimator->SetTrigger(OpenClip);
    chestChaseTitle->SetActive(false);
    descriptionLabel->SetText("");
    HideButtons();
    rays->SetActive(rewardMultiplier > 0);
    for (const Reward& reward : rewards) reward.tile->object.SetActive(rewardMultiplier > 0);

    // No wait for a lost chest, 0.5 seconds for one, and 1 second for two, which leaves half a
    // second between the end of the clip and the doubling.
    co_await Seconds(float(rewardMultiplier) * SecondsPerChest);
    if (rewardMultiplier >= 2)
        for (const Reward& reward : rewards) ShowMultiplied(reward);
    ShowClose(MainButton);
}

// Takes 0.7 seconds: the tile swells to twice its size, the number changes at that peak, the tag
// bounces in, and the tile settles at 1.5. An amount of 50 with a multiplier of 2 becomes 100.
void ChestChasePopup::ShowMultiplied(const Reward& reward) const {
    Transform& holder = reward.tile->transform;
    Tweens::Sequence(holder.object)
        .Append(Tweens::Scale(holder, 2, 0.1f))
        .AppendCallback(
            [tile = reward.tile, total = reward.amount * rewardMultiplier] { tile->SetText(std::to_string(total)); })
        .Append(Tweens::Scale(reward.x2->transform, 1, 0.3f).SetEase(Ease::OutBounce))
        .Append(Tweens::Scale(holder, 1.5f, 0.3f).SetEase(Ease::OutBounce));
}

}  // namespace Gonflo
