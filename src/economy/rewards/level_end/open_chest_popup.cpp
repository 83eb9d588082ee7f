/*
 * Takes a chest popup through two stages: an Open button, then, two seconds after its tap, a
 * section with the claim buttons. OnOpening puts back the first stage and rebuilds the reward
 * views from the properties, so the popup can be opened repeatedly. Payment is left to the
 * opener's callback, which runs once for a plain claim or an unearned video and twice for an
 * earned one.
 */
#include "economy/rewards/level_end/open_chest_popup.h"

#include "economy/rewards/level_end/popup_chest.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/win/reward_view.h"
#include "publisher/publisher.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float OpeningSeconds = 2;
constexpr float MainButtonY = -460;

}  // namespace

OpenChestPopup& OpenChestPopup::Build(Object& root) {
    auto& popup = root.Add<OpenChestPopup>();
    Object& card = Kit::Popup(root, Translate("Treasure chest"), {880, 1040}, Tone::Gold).At(Anchor::Center, 0, 190);
    popup.chest = PopupChest::Build(AddUi(card, "Stage", Place::Top(0, -330)));
    popup.descriptionLabel = Kit::Body(card, "Description", "").Height(120).At(Anchor::Bottom, 0, 400);
    popup.rewardViews = Kit::Row(card, "Rewards").Placed(Place::Bottom(0, 200).Size(780, 250)).Root();

    popup.openButton = Kit::Button(root, "Open", Translate("Open"))
                           .At(Anchor::Center, 0, MainButtonY)
                           .OnClick(popup, [&popup] { popup.StartRoutine(popup.OpenChest()); })
                           .Root();
    // Holds both claim buttons so that one switch shows or hides them. The double claim sits
    // exactly where Open does, so the two must not be shown together.
    popup.collectSection = AddUi(root, "CollectSection");
    Kit::VideoButton(*popup.collectSection, "ClaimDouble", Translate("CLAIM") + " ×2")
        .At(Anchor::Center, 0, MainButtonY)
        .OnClick(popup, &OpenChestPopup::DoubleRewardAndClose);
    Kit::Button(*popup.collectSection, "Claim", Translate("CLAIM"), Tone::Blue)
        .Size(440, 140)
        .At(Anchor::Center, 0, MainButtonY - 190)
        .OnClick(popup, [&popup] { popup.AddRewardsAndClose(1); });
    return popup;
}

void OpenChestPopup::OnOpening() {
    collectSection->SetActive(false);
    openButton->SetActive(true);
    chest->Reset();
    descriptionLabel->SetText(Properties().description);
    // Clears the views of the last opening, or they would stand beside the new ones.
    rewardViews->DestroyChildren();
    for (const RewardInfo& reward : Properties().rewards) {
        const RewardView& view = RewardView::Build(AddUi(*rewardViews, "Reward", Place::Center().Size(220, 250)));
        view.icon->SetSprite(reward.sprite);
        view.amountLabel->SetText(Kit::Number(reward.amount));
    }
}

Routine OpenChestPopup::OpenChest() {
    // Hidden before the wait, so a second tap cannot start the routine again.
    openButton->SetActive(false);
    chest->Open();
    co_await RealSeconds(OpeningSeconds);
    collectSection->SetActive(true);
}

void OpenChestPopup::AddRewardsAndClose(int times) {
    // An empty callback ends the loop at once: nothing is paid, but the popup still closes.
    for (int i = 0; i < times && Properties().onGetReward; ++i) Properties().onGetReward();
    UI_Close();
}

void OpenChestPopup::DoubleRewardAndClose() {
    Publisher& publisher = Publisher::Instance();
    // Without a video the tap does nothing, and the plain claim stays within reach.
    if (!publisher.IsRewardedVideoAvailable()) return;
    // Hidden before the video starts, so no other claim can be tapped and paid before its result
    // arrives.
    collectSection->SetActive(false);
    publisher.ShowRewardedVideo(*this, [this](bool earned) { AddRewardsAndClose(earned ? 2 : 1); });
}

}  // namespace Gonflo
