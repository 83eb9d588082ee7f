#pragma once

#include "competitions/leaderboard/leaderboard_data.h"

namespace Gonflo {

/// The player's saved rank, and where a gain of score takes it. Lower is better.
class LeaderboardRankLogic {
public:
    const LeaderboardRankData data;
    int previousScore = 0;
    int newScore = 0;
    /// The saved rank as `Initialize` found it.
    int playerRank = 0;
    int newRank = 0;

    explicit LeaderboardRankLogic(LeaderboardRankData data) : data(std::move(data)) {}

    /// Works out the gain, and saves nothing.
    void Initialize(int previous, int next);
    int RankStep() const { return playerRank - newRank; }
    /// The saved rank as it is now.
    int GetPlayerRank() const;
    /// How far `playerRank` is from the rank that this cumulative score deserves, within the limits of one gain.
    int GetRankEarned(int score) const;
    int GetNextRank(int score) const { return playerRank - GetRankEarned(score); }
    void SaveNewRank() const;
};

}  // namespace Gonflo
