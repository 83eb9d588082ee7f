#pragma once

#include <string>

#include "publisher/analytics.h"

/// Free-form analytics events, the count of games and the best score.
namespace Gonflo::QZAnalytics {

/// `properties` is an object, or null for none. The engine's own analytics get a copy too.
void TrackCustomEvent(std::string eventName, Engine::Json properties = {}, std::string type = {},
                      AnalyticsProviders providers = AnalyticsProviders::Both);

void OnGameStarted();
void OnGameFinished(int currentLevel, bool levelComplete, int score);
bool HasGameStarted();
/// Games started, over all launches.
int GameCount();

}  // namespace Gonflo::QZAnalytics
