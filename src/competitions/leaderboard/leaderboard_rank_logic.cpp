/*
 * Turns a cumulative score into a rank, and keeps the player's rank in the preferences. Initialize
 * only computes, and SaveNewRank has to be called for the gain to last.
 */
#include "competitions/leaderboard/leaderboard_rank_logic.h"

#include "engine/storage/prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

using namespace LeaderboardConst;

/// The first ranks come easily, and the last ones hard.
float DoEase(float number) {
    // Half of the maximum score gives sin(Pi / 4), about 0.71 of the way to the first rank.
    return std::sin(number * Pi * 0.5f);
}

}  // namespace

void LeaderboardRankLogic::Initialize(int previous, int next) {
    previousScore = previous;
    newScore = next;
    // Must precede GetNextRank, which counts from `playerRank`.
    playerRank = GetPlayerRank();
    newRank = GetNextRank(next);
}

int LeaderboardRankLogic::GetPlayerRank() const {
    // Keeps a stored rank within the current table, even if the table has become shorter since.
    return Clamp(Prefs::GetInt(PlayerRankLeaderboardKey, data.playerStartRank), FirstRank, data.playerStartRank);
}

int LeaderboardRankLogic::GetRankEarned(int score) const {
    const float deserved =
        Lerp(float(data.playerStartRank), float(FirstRank), DoEase(float(score) / float(data.maxScore)));
    const int distance = std::abs(playerRank - RoundToInt(deserved));
    // The later limits win: with a distance of 2, a minimum of 5, a maximum of 50 and only 3 ranks
    // left to the first, the gain is 3. At the first rank it is 0.
    return std::min({std::max(distance, data.minRankStep), data.maxRankStep, playerRank - FirstRank});
}

void LeaderboardRankLogic::SaveNewRank() const {
    Prefs::SetInt(PlayerRankLeaderboardKey, newRank);
}

}  // namespace Gonflo
