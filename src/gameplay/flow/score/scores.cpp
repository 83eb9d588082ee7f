/*
 * Keeps the running score in one shared object in memory, and the best and cumulated scores in
 * Prefs, where each read and write goes straight to the key.
 */
#include "gameplay/flow/score/scores.h"

#include "engine/storage/prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* ScoreKey = "BinaryPrefs_Score";
constexpr const char* BestScoreKey = "BinaryPrefs_BestScore";
constexpr const char* CumulatedScoreKey = "BinaryPrefs_CumulatedScore";

struct RunningScore {
    int points = 0;
};

}  // namespace

int Score::Get() {
    return Use<RunningScore>().points;
}

void Score::Set(int score) {
    Use<RunningScore>().points = score;
}

void Score::DOReset() {
    Prefs::SetInt(ScoreKey, 0);
}

int BestScore::Get() {
    return Prefs::GetInt(BestScoreKey);
}

// Overwrites without comparing, so a lower score replaces a higher one.
void BestScore::Set(int score) {
    Prefs::SetInt(BestScoreKey, score);
}

void BestScore::DOReset() {
    Set(0);
}

int CumulatedScore::Get() {
    return Prefs::GetInt(CumulatedScoreKey);
}

void CumulatedScore::Add(int points) {
    // Stops at the largest int, where a plain sum would overflow.
    Prefs::SetInt(CumulatedScoreKey, SaturatingAdd(Get(), points));
}

void CumulatedScore::DOReset() {
    Prefs::SetInt(CumulatedScoreKey, 0);
}

}  // namespace Gonflo
