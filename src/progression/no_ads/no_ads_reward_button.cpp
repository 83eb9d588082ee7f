/*
 * Puts the no-ads offer on the map as a side widget, with a countdown as its caption and a check
 * mark while a period runs. Build takes the controller from NoAdsRewardManager, so the manager
 * must exist first. Each Update then copies the controller's state, and a click opens its card.
 */
#include "progression/no_ads/no_ads_reward_button.h"

#include "progression/corner_mark.h"
#include "progression/no_ads/no_ads_reward_controller.h"
#include "progression/no_ads/no_ads_reward_manager.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

NoAdsRewardButton& NoAdsRewardButton::Build(Object& root) {
    auto& entry = root.Add<NoAdsRewardButton>();
    const auto button =
        Kit::SideWidget(root, "NoAds", "icons/no_ads", Tone::Blue).OnClick(entry, &NoAdsRewardButton::DisplayPopupFunc);
    button->caption->object.SetActive(true);
    entry.timerTxt = button->caption->label;
    entry.enabledSign = AddCornerMark(*button->body, "Enabled", "glyphs/check", Palette::Green);
    if (const NoAdsRewardManager* manager = NoAdsRewardManager::Instance()) entry.controller = manager->Controller();
    // Update and the click use the controller without a null check, so the object must stay
    // inactive when there is none.
    root.SetActive(entry.controller != nullptr);
    return entry;
}

void NoAdsRewardButton::Update() {
    timerTxt->SetText(controller->GetRemainingTxt());
    enabledSign->SetActive(NoAdsRewardManager::IsActive());
}

void NoAdsRewardButton::DisplayPopupFunc() {
    controller->DisplayPopup();
}

}  // namespace Gonflo
