/*
 * Runs the card shared by the ways of earning a period without ads. A derived class calls
 * BuildCard while it is being built, because the other methods use the card and slider that it
 * creates. While the card shows, Update refreshes it through the virtual SliderAmount and
 * GetRemainingTxt, where a derived class can put its own dates.
 */
#include "progression/no_ads/no_ads_reward_controller.h"

#include "engine/input/input.h"
#include "frontend/widgets/popup_turn.h"
#include "progression/corner_mark.h"
#include "progression/no_ads/no_ads_reward_manager.h"
#include "progression/no_ads/popup_card.h"
#include "progression/time_left.h"

using namespace Engine;

namespace Gonflo {

Object& NoAdsRewardController::BuildCard(std::string_view description) {
    card = PopupCard::Build(Kit::Group(object, "Card"), "No ads", "icons/no_ads");
    Object& panel = *card->panel;
    enabledSign = AddCornerMark(*card->icon, "Enabled", "glyphs/check", Theme::Palette::Green, 110);
    Kit::Body(panel, "Description", description).Size(740, 130).At(Anchor::Top, 0, -560);
    slider = Kit::ProgressBar(panel, "TimeLeft", Theme::Tone::Blue).Size(620, 92).At(Anchor::Top, 16, -700);
    Kit::Icon(slider->object, "Clock", "icons/clock", 108).At(Anchor::Left);
    return panel;
}

void NoAdsRewardController::DisplayPopup() {
    card->SetPopupState(true);
}

void NoAdsRewardController::DisplayPopupInTurn() {
    // The flag is cleared when the turn comes, so a later request can queue again.
    if (std::exchange(isWaitingForTurn, true)) return;
    PopupTurn::Take(*this, [this] {
        isWaitingForTurn = false;
        DisplayPopup();
    });
}

bool NoAdsRewardController::IsPopupDisplayed() const {
    return card->IsPopupDisplayed();
}

std::string NoAdsRewardController::GetRemainingTxt() const {
    const NoAdsRewardManager& manager = *NoAdsRewardManager::Instance();
    if (NoAdsRewardManager::IsActive()) return CountdownTo(manager.noAdsStartTime, manager.noAdsEndTime);
    // With no period running, the text is a promise, the configured length after a plus sign, and
    // not a countdown.
    return "+" + TimerUtils::FormatTime(NoAdsRewardManager::NoAdsDuration().TotalSeconds(), 2, true);
}

float NoAdsRewardController::SliderAmount() {
    const NoAdsRewardManager& manager = *NoAdsRewardManager::Instance();
    return ShareLeft(manager.noAdsStartTime, manager.noAdsEndTime);
}

float NoAdsRewardController::ShareLeft(const DateTimePrefs& start, const DateTimePrefs& end) {
    const double span = (end.Get() - start.Get()).TotalSeconds();
    // In a span of 60 minutes, 15 left gives 0.25. A clock set back before the start is held at 1,
    // a past end gives 0, and the check on the span avoids dividing by zero.
    return span > 0 ? Clamp01(float((end.Get() - Clock::Now()).TotalSeconds() / span)) : 0;
}

std::string NoAdsRewardController::CountdownTo(const DateTimePrefs& start, const DateTimePrefs& end) {
    const std::string text = TimeLeftText(end.Get(), (end.Get() - start.Get()).TotalSeconds(), 3);
    return text.empty() ? "0s" : text;
}

void NoAdsRewardController::Update() {
    if (IsPopupDisplayed()) {
        // The amount comes before the text because an override may move the dates that the text
        // then reads, as the level offer does when it opens a new window.
        slider->fillAmount = SliderAmount();
        slider->label->SetText(GetRemainingTxt());
        enabledSign->SetActive(NoAdsRewardManager::IsActive());
    }
    if (Input::WasPressed(Key::N)) card->SetPopupState(!IsPopupDisplayed());
}

}  // namespace Gonflo
