/*
 * Breaks the quitting of a level into steps: an optional interstitial, an opening report with a
 * save, and a closing report that clears the scene.
 */
#include "frontend/screens/leaving_level.h"

#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/game_tracking.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo::LeavingLevel {

void AfterInterstitial(const Tracked& owner, std::function<void()> leave) {
    // With the switch off, `leave` runs before this function returns, so callers can't count on a
    // delay.
    if (!ABTestHandlerSO::Instance().showInterstitalHomeButtonClicked) return leave();
    QZKelda::ShowInterstitial(owner, std::move(leave), "OnClickedButtonBackInGame");
}

void Begin(std::string analyticsEvent) {
    QZAnalytics::TrackCustomEvent(std::move(analyticsEvent), {}, "custom");
    QZPoolManager::Instance().DespawnAll();
    // Raised before the flush, so what a listener stores in Prefs meanwhile is saved too.
    Framework::Events().onMainSceneWillBeReload.Raise();
    Prefs::Flush();
}

void Finish() {
    GameTracking::RoomFinished(GameStatus::quit, false);
    QZKelda::OnLevelCompleted(CurrentLevel::Get(), false, 0);
    QZPoolManager::Instance().DespawnAll();
    Tweens::KillAll();
}

}  // namespace Gonflo::LeavingLevel
