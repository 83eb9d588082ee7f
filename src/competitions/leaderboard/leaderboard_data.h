#pragma once

#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/render/image/sprite.h"

namespace Gonflo {

namespace LeaderboardConst {

inline constexpr int FirstRank = 1;
inline constexpr const char* PlayerRankLeaderboardKey = "LeaderboardPlayerRank";
inline constexpr const char* PlayerNameLeaderboardKey = "LeaderboardPlayerName";

}  // namespace LeaderboardConst

/// The ranks after `after`, up to and including `last`.
struct RankRange {
    int after = 0;
    int last = 0;

    bool Covers(int rank) const { return after < rank && rank <= last; }
};

struct LeaderboardBackgroundColors {
    Engine::Color backgroundColor = Engine::Color::Clear;
    /// Behind the number.
    Engine::Color rankBackgroundColor = Engine::Color::Clear;
};

struct LeaderboardRankColorData {
    RankRange ranks;
    LeaderboardBackgroundColors contestant;
    LeaderboardBackgroundColors player;
};

struct LeaderboardMedalData {
    RankRange ranks;
    Engine::Sprite medalSprite;
};

/// How fast the player climbs, and how each rank looks.
struct LeaderboardRankData {
    int playerStartRank = 0;
    /// The least and the most ranks that one gain earns.
    int minRankStep = 0;
    int maxRankStep = 0;
    /// The cumulative score that deserves the first place.
    int maxScore = 1;
    /// In both, the first that covers a rank counts.
    std::vector<LeaderboardRankColorData> colorDatas;
    std::vector<LeaderboardMedalData> leaderboardMedalDatas;

    /// Transparent, and empty, for a rank that nothing covers.
    LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool player) const;
    Engine::Sprite GetMedalByRank(int rank) const;
};

/// Times are in seconds.
struct LeaderboardAnimationData {
    float playerUpScaleDuration = 0.2f;
    float playerUpScaleFactor = 1.1f;
    float playerDownScaleDuration = 0.4f;
    /// Of the whole climb.
    float duration = 4;
    /// Held at the end.
    float waitingTime = 2.5f;
};

struct LeaderboardPlayerInfo {
    std::string playerName;
    /// Empty for none.
    Engine::Sprite playerFlag;
};

/// All that content/tables/leaderboard.json holds.
struct LeaderboardData {
    /// With the player's row.
    int slotCount = 0;
    /// The rows above the player's, when there are that many better ranks.
    int playerSlotIndex = 0;
    /// Between two rows.
    float margin = 0;
    std::vector<Engine::Sprite> flagPool;
    LeaderboardRankData rankData;
    LeaderboardAnimationData animationData;

    static LeaderboardData Load();
};

}  // namespace Gonflo
