/*
 * Offers a period without ads for reaching a target level before a window of time closes.
 * OpenWindow saves the window's dates and the target, and SliderAmount calls it when nothing is
 * left of the last window. A won level that meets the target activates the period through
 * NoAdsRewardManager, whose dates then replace the window's in the countdown and the bar.
 */
#include "progression/no_ads/no_ads_reward_level_controller.h"

#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "framework/events/game_events.h"
#include "gameplay/flow/score/current_level.h"
#include "progression/no_ads/no_ads_reward_manager.h"
#include "startup/config/records/service_records.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* TARGET_LEVEL = "noAdsTargetLevel";

}  // namespace

NoAdsRewardLevelController& NoAdsRewardLevelController::Build(Object& root) {
    auto& controller = root.Add<NoAdsRewardLevelController>();
    Object& panel = controller.BuildCard("Get there in time, and play with no ad breaks!");
    const auto goal = Kit::Panel(panel, "Goal", {700, 160}, Palette::Lilac, 48).At(Anchor::Bottom, 0, 160);
    Kit::Icon(goal, "Flag", "icons/flag", 116).At(Anchor::Left, 90);
    controller.infoTxt = Kit::Text(goal, "Info", "", Type::Plain(TypeSize::Heading)).Width(510).At(Anchor::Center, 60);
    Framework::Events().levelCompletedEvent.Listen(controller, &NoAdsRewardLevelController::OnLevelCompleteFunc);
    return controller;
}

std::string NoAdsRewardLevelController::GetRemainingTxt() const {
    const NoAdsRewardManager& manager = *NoAdsRewardManager::Instance();
    return NoAdsRewardManager::IsActive() ? CountdownTo(manager.noAdsStartTime, manager.noAdsEndTime)
                                          : CountdownTo(startOffer, endOffer);
}

void NoAdsRewardLevelController::OnEnable() {
    // Called for its side effect, and the result is dropped: it opens a window if none is running,
    // so that RefreshInfo has a current target to show.
    SliderAmount();
    RefreshInfo();
}

float NoAdsRewardLevelController::SliderAmount() {
    // While a period runs, its own share is measured, so a window that ends meanwhile is not
    // replaced until the period is over.
    const float amount =
        NoAdsRewardManager::IsActive() ? NoAdsRewardController::SliderAmount() : ShareLeft(startOffer, endOffer);
    // Dates that were never set apart also give 0, which is how the first window opens. This call
    // still returns 0, and the next one measures the new window.
    if (amount == 0) OpenWindow();
    return amount;
}

void NoAdsRewardLevelController::OpenWindow() {
    Log::Info("--- setup offer ");
    const QW_NoAdsReward& config = NoAdsRewardManager::Config();
    const DateTime now = Clock::Now();
    endOffer.Set(now.AddMinutes(config.offerDuration));
    startOffer.Set(now);
    // At level 7 with a `lvlCount` of 3, the target is 10.
    Prefs::SetInt(TARGET_LEVEL, SaturatingAdd(CurrentLevel::Get(), config.lvlCount));
    RefreshInfo();
}

void NoAdsRewardLevelController::RefreshInfo() {
    infoTxt->SetText(NoAdsRewardManager::IsActive() ? "Free play"
                                                    : fmt::format("Reach Level {}", Prefs::GetInt(TARGET_LEVEL)));
}

// The notice comes before the level is counted.
void NoAdsRewardLevelController::OnLevelCompleteFunc(int, bool success, int) {
    // The 1 stands for the level being won, which is not counted yet. With a target of 10, winning
    // level 8 gives 9 and grants nothing, while winning level 9 gives 10 and does.
    if (!success || SaturatingAdd(CurrentLevel::Get(), 1) < Prefs::GetInt(TARGET_LEVEL)) return;
    NoAdsRewardManager::Instance()->Activate();
    RefreshInfo();
}

}  // namespace Gonflo
