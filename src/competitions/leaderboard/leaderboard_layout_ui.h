#pragma once

#include "competitions/leaderboard/leaderboard_player_slot.h"
#include "competitions/leaderboard/leaderboard_rank_logic.h"

namespace Gonflo {

/// The rows of a leaderboard. The contestants' scroll by inside a clip, under the player's, which stays where it is.
/// A row that leaves at the bottom comes back at the top, so a few are enough for any climb.
class LeaderboardLayoutUI {
public:
    using Slots = std::vector<Engine::Ref<LeaderboardPlayerSlot>>;

    /// Creates the rows in `view`.
    LeaderboardLayoutUI(Engine::RectTransform& view, const LeaderboardData& data,
                        const LeaderboardRankLogic& rankLogic);

    LeaderboardPlayerSlot& PlayerSlot() const { return *playerSlot; }
    /// From one row to the next.
    float Pitch() const { return LeaderboardPlayerSlot::Height + data.margin; }
    /// The contestants' rows of that rank or a worse one, from the top.
    Slots SlotsFrom(int rank) const;

    /// Shows the standing before the gain, with new contestants.
    void Fill(const LeaderboardPlayerInfo& playerInfo);
    /// Recycles the bottom row as the next better rank, if there is one.
    void SwitchLastSlotIndex();
    /// Those whom the player has passed each lose a rank.
    void DemoteOvertaken();
    void RefreshPlayerRank();

private:
    void InitNonPlayerSlot(LeaderboardPlayerSlot& slot, float depth, int rank) const;
    /// Up to that many contestants' rows.
    void AddSlots(int contestants);

    Engine::RectTransform& view;
    const LeaderboardData& data;
    const LeaderboardRankLogic& rankLogic;
    Engine::Ref<Engine::Object> slotParent;
    Engine::Ref<LeaderboardPlayerSlot> playerSlot;
    /// From the top.
    Slots slots;
};

}  // namespace Gonflo
