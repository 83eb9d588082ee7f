#include "gameplay/flow/score/scores.h"

#include "engine/storage/prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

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

int BestScore::Get() {
    return Prefs::GetInt(BestScoreKey);
}

void BestScore::Set(int score) {
    Prefs::SetInt(BestScoreKey, score);
}

int CumulatedScore::Get() {
    return Prefs::GetInt(CumulatedScoreKey);
}

void CumulatedScore::Add(int points) {
    Prefs::SetInt(CumulatedScoreKey, SaturatingAdd(Get(), points));
}

}  // namespace Gonflo
