/*
 * Builds a prize card and two popups around it: a framework screen that fills the card from its
 * properties on opening, and an overlay that is switched on and off directly. Both leave picture,
 * text, animation and sound to RewardCard::Show, and differ in what the card's button does.
 */
#include "economy/rewards/daily/reward_popups.h"

#include "economy/rewards/daily/daily_reward_reward_info.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_fx.h"
#include "framework/injection/project_context.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

RewardCard& RewardCard::Build(Object& parent, std::string_view title) {
    Object& root = Kit::Popup(parent, Translate(title), {800, 880}, Tone::Gold);
    auto& card = root.Add<RewardCard>();
    Object& stage = AddUi(root, "Stage", Place::Top(0, -300));
    Kit::Sunburst(stage, 560, Palette::Gold.WithAlpha(0.45f));
    card.resultIcon = Kit::Icon(stage, "Icon", "", 290);
    card.burst = RewardDressing::AddBurst(stage);
    card.resultText = Kit::Text(root, "Amount", "", Type::Display).Width(700).At(Anchor::Top, 0, -540);
    card.quitButton = Kit::Button(root, "Claim", Translate("CLAIM")).At(Anchor::Bottom, 0, 150);
    return card;
}

void RewardCard::Show(const Sprite& icon, std::string_view text) {
    resultIcon->SetSprite(icon);
    resultText->SetText(text);
    Kit::PopIn(object);
    burst->Play();
    auto& audio = Framework::Resolve<Framework::AudioManager>();
    // PlayOneShot is given the clip's identifier and not the loaded clip, so the clip is bound
    // first.
    audio.BindAudio({AudioClip::Load(Clips::SpinAward)});
    audio.PlayOneShot(Clips::SpinAward);
}

QuestRewardPopup& QuestRewardPopup::Build(Object& root) {
    auto& popup = root.Add<QuestRewardPopup>();
    popup.card = RewardCard::Build(root, "Your reward");
    popup.card->quitButton->clicked.Subscribe(popup, &QuestRewardPopup::Quit);
    return popup;
}

void QuestRewardPopup::OnOpening() {
    card->Show(Properties().icon, Properties().text);
}

void QuestRewardPopup::Quit() {
    // Taken out of the properties before closing, so a second tap finds it empty and it runs once
    // at most. The local copy also stays valid if the callback opens this popup again with new
    // properties.
    const auto onClose = std::exchange(Properties().onClose, nullptr);
    UI_Close();
    if (onClose) onClose();
}

RewardCollectedPopup& RewardCollectedPopup::Build(Object& root) {
    auto& popup = root.Add<RewardCollectedPopup>();
    // The card is built under this dimmed layer, so switching the layer hides both while the
    // component's own object stays active.
    popup.popUp = Kit::Dim(root).Hidden().Root();
    popup.card = RewardCard::Build(*popup.popUp, "Collected!");
    popup.card->quitButton->clicked.Subscribe(popup, &RewardCollectedPopup::HidePopUp);
    return popup;
}

void RewardCollectedPopup::DisplayPopUp(const DailyRewardRewardInfo& reward) {
    popUp->SetActive(true);
    // The reward must have been through Setup; before that its amount is 0 and its bound sprite is
    // not set.
    card->Show(reward.Sprite(), Kit::Number(reward.Amount()));
}

}  // namespace Gonflo
