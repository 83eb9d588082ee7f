/*
 * Reads the leaderboard's table into plain structs and answers how a given rank looks. Load fills
 * the row layout, the flags, the climbing limits and the timings, and ReadTiers turns the list of
 * tiers into rank ranges with colours and, for some, a medal. The two lookups then walk those
 * ranges in table order.
 */
#include "competitions/leaderboard/leaderboard_data.h"

#include <limits>

#include "engine/core/json.h"
#include "engine/storage/resources.h"

using namespace Engine;

namespace Gonflo {
namespace {

// The pair is positional: the row's background comes first, and the colour behind the number
// second.
LeaderboardBackgroundColors ReadColors(const Json& pair) {
    return {pair[0].As<Color>(), pair[1].As<Color>()};
}

/// Each tier starts where the one before it ends.
void ReadTiers(const Json& tiers, LeaderboardRankData& data) {
    // Carries the end of one tier into the next. With upTo 3 and then 10, the tiers cover ranks 1
    // to 3 and 4 to 10, and a last tier without upTo covers everything from 11. Tiers must
    // therefore be listed in rising order.
    RankRange ranks;
    for (const Json& tier : tiers.Items()) {
        tier.AllowOnly({"upTo", "contestant", "player", "medal"});
        ranks = {ranks.last, tier.Get("upTo", std::numeric_limits<int>::max())};
        data.colorDatas.push_back({ranks, ReadColors(tier["contestant"]), ReadColors(tier["player"])});
        // A tier without a medal adds no entry, so the medal list can be shorter than the colour
        // list and must not be indexed by tier.
        if (const Json* medal = tier.Find("medal"))
            data.leaderboardMedalDatas.push_back({ranks, Sprite(medal->As<std::string>())});
    }
}

}  // namespace

// A range leaves out its lower end and includes its upper one, so with a first tier up to 3, rank
// 3 falls in it and rank 4 in the next. Rank 0 is in no tier and gets clear colours.
LeaderboardBackgroundColors LeaderboardRankData::GetBackgroundColorsByRank(int rank, bool player) const {
    for (const LeaderboardRankColorData& colors : colorDatas)
        if (colors.ranks.Covers(rank)) return player ? colors.player : colors.contestant;
    return {};
}

Sprite LeaderboardRankData::GetMedalByRank(int rank) const {
    for (const LeaderboardMedalData& medal : leaderboardMedalDatas)
        if (medal.ranks.Covers(rank)) return medal.medalSprite;
    return {};
}

LeaderboardData LeaderboardData::Load() {
    const Json table = Resources::LoadJson("tables/leaderboard.json");
    table.AllowOnly({"playerStartRank", "minRankStep", "maxRankStep", "maxScore", "tiers", "slotCount",
                     "playerSlotIndex", "margin", "climbSeconds", "holdSeconds", "flags"});
    LeaderboardData data;
    data.slotCount = table["slotCount"].As<int>();
    data.playerSlotIndex = table["playerSlotIndex"].As<int>();
    data.margin = table["margin"].As<float>();
    for (const Json& flag : table["flags"].Items()) data.flagPool.emplace_back(flag.As<std::string>());
    data.rankData.playerStartRank = table["playerStartRank"].As<int>();
    data.rankData.minRankStep = table["minRankStep"].As<int>();
    data.rankData.maxRankStep = table["maxRankStep"].As<int>();
    data.rankData.maxScore = table["maxScore"].As<int>();
    ReadTiers(table["tiers"], data.rankData);
    // These two fields start at 4 and 2.5 seconds. The player's scaling times and factor are not
    // read from the table and keep the values in the struct.
    table.ReadInto("climbSeconds", data.animationData.duration);
    table.ReadInto("holdSeconds", data.animationData.waitingTime);
    return data;
}

}  // namespace Gonflo
