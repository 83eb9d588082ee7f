/*
 * Plays a rewarded video and, once it succeeds, announces that the level is skipped; the listeners
 * of that event do the rest.
 */
#include "frontend/screens/game_over/skip_level_rv_button.h"

#include "framework/events/game_events.h"
#include "gameplay/flow/manager/game_manager.h"
#include "publisher/publisher.h"
#include "startup/ads/qz_kelda.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {

void SkipLevelRVButton::OnEnable() {
    // Tested each time the object is enabled, so a button shown while no video is ready goes away
    // again at once.
    if (!Publisher::Instance().IsRewardedVideoAvailable()) Hide();
}

void SkipLevelRVButton::DoSkip() {
    const auto onRVDone = [this](bool success) {
        // An unfinished video changes nothing, and the button stays for another try.
        if (success) SkipLevel();
    };
    QZKelda::ShowRewardedVideo(*this, onRVDone, "SkipLevelRVButton");
}

void SkipLevelRVButton::SkipLevel() {
    GameManager::GameOverCount() = 0;
    QZAnalytics::TrackCustomEvent("RV_Watched", Json::Object({{"source", "SkipLevel"}}), "custom");
    Framework::Events().onClickedSkipLevelWithRVGameOverUI.Raise();
    Hide();
}

}  // namespace Gonflo
