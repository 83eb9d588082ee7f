/*
 * Gives the enums of a transaction their reported names and turns wheel states and upgrade ids
 * into placements. Each NameOf overload uses the enum's value as an index into a table of its own.
 * The Convert overloads go from the caller's terms to an enum, and fall back to Null when nothing
 * matches.
 */
#include "startup/telemetry/transaction_info.h"

namespace Gonflo {
namespace {

// The position is the value of the enumerator, so a name goes in at the same place as its
// enumerator in TransactionPlacement.
constexpr std::array PlacementNames{"NULL",
                                    "seeding",
                                    "cheat",
                                    "lucky_wheel",
                                    "level",
                                    "level_rv",
                                    "skins",
                                    "skins_rv",
                                    "idle_reward",
                                    "level_race",
                                    "quests",
                                    "shop_rv",
                                    "level_end_chest",
                                    "level_end_chest_rv",
                                    "level_end_rv",
                                    "level_incremental_moves",
                                    "level_incremental_inflate_speed",
                                    "level_incremental_earnings",
                                    "shop_incremental_moves",
                                    "shop_incremental_inflate_speed",
                                    "shop_incremental_earnings",
                                    "survival",
                                    "reward_fs",
                                    "appopen_rfs",
                                    "back_online",
                                    "mission"};
constexpr std::array SubPlacementNames{"NULL", "free", "ticket", "rv", "normal", "mini_games"};
constexpr std::array ItemNames{"unknown",        "coins",   "booster_steel",   "booster_freeze",
                               "booster_shrink", "tickets", "survival_ticket", "skipIt"};

// These catch a missing or surplus name: the 26 placement names need mission to be 25. They do not
// catch two names in swapped places, nor an enumerator added after the last one named here.
static_assert(PlacementNames.size() == std::size_t(TransactionPlacement::mission) + 1);
static_assert(SubPlacementNames.size() == std::size_t(TransactionSubPlacement::mini_games) + 1);
static_assert(ItemNames.size() == std::size_t(TransactionItem::skipIt) + 1);

}  // namespace

const char* NameOf(TransactionPlacement placement) {
    // A value beyond the table makes at() throw std::out_of_range instead of reading past the end.
    return PlacementNames.at(std::size_t(placement));
}

const char* NameOf(TransactionSubPlacement subPlacement) {
    return SubPlacementNames.at(std::size_t(subPlacement));
}

const char* NameOf(TransactionItem item) {
    return ItemNames.at(std::size_t(item));
}

TransactionSubPlacement TrackingConverters::Convert(WheelState state) {
    switch (state) {
        case WheelState::Free:
        // A respin counts as free here, though the wheel events have a name of its own for it.
        case WheelState::Respin: return TransactionSubPlacement::free;
        case WheelState::RV: return TransactionSubPlacement::rv;
        case WheelState::Tickets: return TransactionSubPlacement::ticket;
    }
    return TransactionSubPlacement::Null;
}

// The id picks the kind and `shop` the family: "MOVES" gives shop_incremental_moves with it and
// level_incremental_moves without.
TransactionPlacement TrackingConverters::Convert(std::string_view upgradeId, bool shop) {
    using enum TransactionPlacement;
    if (upgradeId == "SPEED") return shop ? shop_incremental_inflate_speed : level_incremental_inflate_speed;
    if (upgradeId == "MOVES") return shop ? shop_incremental_moves : level_incremental_moves;
    if (upgradeId == "EARNINGS") return shop ? shop_incremental_earnings : level_incremental_earnings;
    // Used as a placement, Null makes GameTracking::OnItemTransaction skip the transaction.
    return Null;
}

}  // namespace Gonflo
