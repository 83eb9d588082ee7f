/*
 * Runs the skin popup as a chain of routines over one card. Show picks the shape and starts
 * AnimateProgress, which saves the step, plays the fill, and then either shows the way on or, with
 * the bar full, hands over to OfferSkin. The fill offer enters AnimateProgress again with the
 * missing steps, while the claim goes to UnlockSkin. Continuing, declining and unlocking all end
 * in Hide, which runs the callback given to Show.
 */
#include "economy/shop/progression/skin_progression_popup.h"

#include "economy/currency/skip_it_component.h"
#include "economy/reward_haptic.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "economy/shop/progression/skin_progression.h"
#include "economy/shop/shop.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* TakePlacement = "SkinProgression";
constexpr const char* FillPlacement = "SkinProgression2";
constexpr float ShapeSize = 420;
constexpr float FillDelay = 0.5f;
constexpr float FillSeconds = 0.5f;
constexpr float DeclineDelay = 1.5f;
constexpr float PunchSeconds = 0.5f;
/// A shape's picture has a margin and is narrow at its ends, so any progress at all fills it this far.
constexpr float FillFloor = 0.2f;

/// The button that leaves may warn of the interstitial that follows.
std::string LeaveText(std::string_view text) {
    const VisualRework& rework = ABTestHandlerSO::Instance().visualRework;
    const bool warns = rework.isEnabled && rework.showShortAdTextOnNextButton;
    return warns ? fmt::format("{} ({})", Translate(text), Translate("short ad")) : Translate(text);
}

std::string Percent(float share) {
    return fmt::format("{}%", int(share * 100));
}

}  // namespace

SkinProgressionPopup& SkinProgressionPopup::Build(Object& root) {
    auto& popup = root.Add<SkinProgressionPopup>();
    root.SetActive(false);
    Kit::Dim(root);
    Object& card = Kit::Popup(root, Translate("New shape"), {880, 960}, Tone::Purple).At(Anchor::Center, 0, 130);
    popup.card = card;

    Object& stage = AddUi(card, "Stage", Place::Center(0, 90).Size(500));
    Kit::Sunburst(stage, 860, Palette::Purple.WithAlpha(0.5f));
    Kit::Panel(stage, "Well", Vec2(540), Palette::Lilac, Box::Round)->Border(12, Color::White);
    Object& shape = Kit::Group(stage, "Shape");
    popup.scaleBounce = shape;
    popup.silhouette = Kit::Icon(shape, "Silhouette", "", ShapeSize, Color::Hex(0x50508c, 0.3f));
    popup.fillImage = Kit::Icon(shape, "Fill", "", ShapeSize);
    popup.fillImage->fill = ImageFill::FromBottom;
    popup.fx = RewardDressing::AddBurst(stage);
    popup.fillText = Kit::Text(card, "Percent", "", Type::Display).At(Anchor::Bottom, 0, 235);
    popup.caption =
        Kit::Text(card, "Caption", "", Type::Plain(TypeSize::Body, Palette::SoftInk)).At(Anchor::Bottom, 0, 105);

    // Both offers take the same place, since at most one of them is shown at a time.
    const Place upper = Place::Center(0, -500).Size(660, 180);
    const auto addOffer = [&](const char* name, const char* text, const char* placement) -> SkipItComponent& {
        return SkipItComponent::Build(AddUi(root, name + std::string("Offer"), upper),
                                      {name, Translate(text), placement, TransactionPlacement::skins});
    };
    popup.rvUnlockSkinButton = addOffer("Claim", "Get it!", TakePlacement);
    popup.rvUnlockSkinButton->onRvWatchCallback.Subscribe(popup, [&popup] {
        // OfferSkin may still be waiting to show the decline button, which would then appear in
        // the middle of the unlocking.
        popup.StopAllRoutines();
        popup.StartRoutine(popup.UnlockSkin());
    });
    popup.rvUnlockNowButton = addOffer("Unlock", "Fill it now", FillPlacement);
    popup.rvUnlockNowButton->onRvWatchCallback.Subscribe(popup, [&popup] {
        // With 3 of 10 steps this adds 7, so the bar comes out exactly full and the claim is
        // offered next.
        popup.StartRoutine(popup.AnimateProgress(SkinProgression::StepsNeeded() - SkinProgression::Progress()));
    });
    // The card has no close button: one of these two, never both, is the way on, for the back key too.
    popup.normalButton = Kit::Button(root, "Continue", "").OnClick(popup, &SkinProgressionPopup::Hide);
    popup.noThanksButton = Kit::TextButton(root, "Decline", "")
                               .Width(660)
                               .At(Anchor::Center, 0, -690)
                               .OnClick(popup, &SkinProgressionPopup::OnNoThanksClicked);
    return popup;
}

void SkinProgressionPopup::Show(std::function<void()> onHidden) {
    toUnlock = SkinProgression::OfferedSkin();
    if (!toUnlock) return onHidden();
    callback = std::move(onHidden);
    silhouette->SetSprite(toUnlock->Icon());
    fillImage->SetSprite(toUnlock->Icon());

    Publisher::Instance().ReportRewardedVideoButtonShown(TakePlacement);
    // A declined shape leaves the bar full. Emptied first, it goes from 0 to 1 below; otherwise
    // the added step would count as full again at once.
    SkinProgression::RestartIfFull();
    object.SetActive(true);
    Kit::PopIn(*card);
    Framework::Events().skinProgressionOnOpen.Raise();
    StartRoutine(AnimateProgress(1));
}

Routine SkinProgressionPopup::AnimateProgress(int amount) {
    const int needed = SkinProgression::StepsNeeded();
    const int before = SkinProgression::Progress();
    const int after = before + amount;
    const bool full = after >= needed;
    const float shareBefore = float(before) / float(needed);
    const float shareAfter = float(after) / float(needed);
    const float fillBefore = (before > 0 ? FillFloor : 0) + 0.3f * shareBefore;
    const float fillAfter = full ? 1 : FillFloor + 0.6f * shareAfter;
    const auto show = [=, this](float progress) {
        fillImage->fillAmount = Lerp(fillBefore, fillAfter, progress);
        // Percent cuts down instead of rounding, so the end uses the exact share, lest a Lerp that
        // lands a hair below 0.5 read as 49%.
        fillText->SetText(Percent(progress < 1 ? Lerp(shareBefore, shareAfter, progress) : shareAfter));
    };

    HideButtons();
    // Saved before the animation, so that closing the game midway does not lose the step. `before`
    // must be read above this.
    SkinProgression::SetProgress(after);
    // The tween waits FillDelay before it starts, and without this the old picture and percentage
    // would stand until then.
    show(0);
    caption->SetText(Translate("Win levels to fill it up"));
    scaleBounce->transform.SetLocalScale(1);
    SoundManager::PlayFX(SoundFX::SOUND_PROGRESS);
    // The buttons are hidden and come back only after this wait, so the tween must reach its end
    // even with game time stopped or other tweens killed.
    co_await Finished(
        Tweens::Value(*this, 0.f, 1.f, FillSeconds, show).SetDelay(FillDelay).Unscaled().SurviveKillAll());

    if (full) {
        co_await OfferSkin();
        co_return;
    }
    // With the fill offer on show, the continue button leaves the upper place to it and moves
    // below in blue; alone, it takes that place in green.
    const bool offersFill = ABTestHandlerSO::Instance().ADDITIONAL_RV;
    rvUnlockNowButton->object.SetActive(offersFill);
    normalButton->SetText(LeaveText("Continue"));
    normalButton->SetTone(offersFill ? Tone::Blue : Tone::Green);
    normalButton->rect.SetPlace(offersFill ? Place::Center(0, -700).Size(560, 150)
                                           : Place::Center(0, -500).Size(660, 180));
    normalButton->object.SetActive(true);
}

Routine SkinProgressionPopup::OfferSkin() {
    Tweens::PunchScale(scaleBounce->transform, Vec3(0.2f), PunchSeconds).Unscaled();
    caption->SetText(Translate("It is ready to wear!"));
    rvUnlockSkinButton->object.SetActive(true);
    // The claim stands alone for this long, in real time, so a stopped game clock does not hold
    // back the way out.
    co_await RealSeconds(DeclineDelay);
    noThanksButton->label->SetText(LeaveText("No thanks"));
    noThanksButton->object.SetActive(true);
}

Routine SkinProgressionPopup::UnlockSkin() {
    // Hidden first, so that the shape cannot be claimed twice or declined while the punch plays.
    HideButtons();
    fx->Play();
    SoundManager::PlayFX(SoundFX::SOUND_SUCCESS);
    HapticHelper::MediumImpact();
    // The pointer is the one Show took: once unlocked, the shape leaves the locked list, and
    // OfferedSkin would no longer give it.
    Shop::UnlockItem(*toUnlock, true, true);
    SkinProgression::SetProgress(0);
    Prefs::Flush();
    co_await Finished(Tweens::PunchScale(scaleBounce->transform, Vec3(0.3f), PunchSeconds).Unscaled());
    Hide();
}

void SkinProgressionPopup::OnNoThanksClicked() {
    SkinProgression::Decline();
    Hide();
}

void SkinProgressionPopup::HideButtons() {
    for (Object* button :
         {&rvUnlockSkinButton->object, &rvUnlockNowButton->object, &normalButton->object, &noThanksButton->object})
        button->SetActive(false);
}

void SkinProgressionPopup::Hide() {
    PlayRewardHaptic();
    object.SetActive(false);
    // Taken out before the call, so that a repeated Hide does not run it twice, and a callback
    // that calls Show again keeps the new one stored there.
    if (const auto done = std::exchange(callback, nullptr)) done();
}

}  // namespace Gonflo
