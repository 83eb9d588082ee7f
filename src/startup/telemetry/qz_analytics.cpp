/*
 * Passes free-form events to the Publisher and keeps a few facts about the games played.
 * OnGameStarted sets the flag and raises the saved count, and OnGameFinished stores a better score
 * and clears the flag. The flag lives in memory, while the count and the best score are saved.
 */
#include "startup/telemetry/qz_analytics.h"

#include "engine/storage/prefs.h"
#include "framework/utility/saved_values.h"
#include "publisher/publisher.h"

using namespace Engine;

namespace Gonflo::QZAnalytics {
namespace {

constexpr Framework::GlobalSavedInt SavedGameCount{"GAME_COUNT"};
constexpr const char* HighScoreKey = "QZKelda_HighScore";

struct State {
    bool hasGameStarted = false;
};

}  // namespace

void TrackCustomEvent(std::string eventName, Json properties, std::string type, AnalyticsProviders providers) {
    Publisher::Instance().TrackCustomEvent(
        {std::move(eventName), std::move(properties), std::move(type), providers, /*copyToEngine=*/true});
}

void OnGameStarted() {
    Use<State>().hasGameStarted = true;
    // Counted at the start, so a game that is never finished counts too.
    SavedGameCount.Set(SaturatingAdd(GameCount(), 1));
}

void OnGameFinished(int currentLevel, bool levelComplete, int score) {
    // Only a higher score is written: after 120, a score of 90 or another 120 changes nothing.
    if (Prefs::GetFloat(HighScoreKey) < float(score)) Prefs::SetFloat(HighScoreKey, float(score));
    Log::Info("Game finished: completed {}, version {}, level {:05}, score {}", levelComplete, GONFLO_VERSION,
              currentLevel, score);
    Use<State>().hasGameStarted = false;
}

bool HasGameStarted() {
    return Use<State>().hasGameStarted;
}

int GameCount() {
    return SavedGameCount.Get();
}

}  // namespace Gonflo::QZAnalytics
