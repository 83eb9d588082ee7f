#pragma once

#include <string_view>

#include "economy/rewards/wheel_state.h"

namespace Gonflo {

// These three are sent by name, hence their spelling.

/// Where a count changed.
enum class TransactionPlacement {
    Null,
    seeding,
    cheat,
    lucky_wheel,
    level,
    level_rv,
    skins,
    skins_rv,
    idle_reward,
    level_race,
    quests,
    shop_rv,
    level_end_chest,
    level_end_chest_rv,
    level_end_rv,
    level_incremental_moves,
    level_incremental_inflate_speed,
    level_incremental_earnings,
    shop_incremental_moves,
    shop_incremental_inflate_speed,
    shop_incremental_earnings,
    survival,
    reward_fs,
    appopen_rfs,
    back_online,
    mission,
};

/// How the change was paid for or triggered.
enum class TransactionSubPlacement { Null, free, ticket, rv, normal, mini_games };

enum class TransactionItem {
    unknown,
    coins,
    booster_steel,
    booster_freeze,
    booster_shrink,
    tickets,
    survival_ticket,
    skipIt
};

const char* NameOf(TransactionPlacement placement);
const char* NameOf(TransactionSubPlacement subPlacement);
const char* NameOf(TransactionItem item);

/// Why a count of coins, tickets or boosters changed. Every change carries one into analytics.
struct TransactionInfo {
    TransactionPlacement placement = TransactionPlacement::Null;
    TransactionSubPlacement subPlacement = TransactionSubPlacement::Null;
    /// The sub-placement is that of the game mode at the time of the change.
    bool followsGameMode = false;

    /// These three are not reported.
    static const TransactionInfo Null, NotUsed, Cheat;
    /// Earned in play.
    static const TransactionInfo FromLevel;
};

inline constexpr TransactionInfo TransactionInfo::Null{};
inline constexpr TransactionInfo TransactionInfo::NotUsed{};
inline constexpr TransactionInfo TransactionInfo::Cheat{TransactionPlacement::cheat};
inline constexpr TransactionInfo TransactionInfo::FromLevel{.placement = TransactionPlacement::level,
                                                            .followsGameMode = true};

namespace TrackingConverters {

TransactionSubPlacement Convert(WheelState state);
/// Where the upgrade with that id ("SPEED", "MOVES" or "EARNINGS") was bought.
TransactionPlacement Convert(std::string_view upgradeId, bool shop);

}  // namespace TrackingConverters
}  // namespace Gonflo
