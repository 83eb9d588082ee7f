#pragma once

#include <string>

#include "publisher/analytics.h"

/// Free-form analytics events, the count of games and the best score.
namespace Gonflo::QZAnalytics {

/// `properties` is an object, or null for none.
void TrackCustomEvent(std::string eventName, Engine::Json properties = {}, std::string type = {},
                      AnalyticsProviders providers = AnalyticsProviders::All);

void OnGameStarted();
void OnGameFinished(int currentLevel, bool levelComplete, int score);
bool HasGameStarted();
/// Games started, over all launches.
int GameCount();

}  // namespace Gonflo::QZAnalytics
