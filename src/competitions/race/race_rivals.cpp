/*
 * Draws the rivals' names, flags and finish times at random, saves them under numbered keys, and
 * works the standings out from them on request. Rivals count from 1, since 0 is the player. No
 * rival's progress is stored: it follows from the elapsed time and the saved finish time. Both
 * draws must therefore come before Standings can describe a race.
 */
#include "competitions/race/race_rivals.h"

#include <numeric>
#include <set>

#include "competitions/leaderboard/nickname_manager.h"
#include "competitions/race/player_info.h"
#include "engine/storage/prefs.h"
#include "framework/localization/qz_localization_manager.h"
#include "publisher/publisher.h"

using namespace Engine;

namespace Gonflo::RaceRivals {
namespace {

/// The build for China shows these in place of countries' flags.
constexpr const char* GenericPlayerAvatar = "race/avatar_player";
constexpr const char* GenericRivalAvatar = "race/avatar_rival";

std::string NameKey(int rival) {
    return fmt::format("ContestantName{}", rival);
}

std::string AvatarKey(int rival) {
    return fmt::format("ContestantAvatar{}", rival);
}

std::string FinishTimeKey(int rival) {
    return fmt::format("ContestantFinishTime{}", rival);
}

int MinutesToSeconds(float minutes) {
    return RoundToInt(minutes * 60);
}

// Sorts pointers instead of the contestants, so the array keeps the player first and only the rank
// fields change.
void Rank(RaceContestants& contestants) {
    std::array<RaceContestant*, CONTESTANTS_COUNT> order;
    std::iota(order.begin(), order.end(), contestants.data());
    std::ranges::stable_sort(order, {}, [](const RaceContestant* contestant) {
        // The minus sign puts the greatest progress first, and the finish time settles ties. Two
        // rivals at progress 1 with times 600 and 900 rank in that order, and a player who is also
        // at 1 comes after both.
        return std::pair(-contestant->progress, contestant->finishTime);
    });
    for (int rank = 0; rank < CONTESTANTS_COUNT; ++rank) order[rank]->rank = rank;
}

}  // namespace

void DrawIdentities() {
    const std::vector<std::string>& pool = NicknameManager::Instance().pseudoPool;
    // The set drops repeated names, so no two rivals can share one. The pool must still hold a
    // different name for each rival, or the checked lookup below throws.
    const std::set<std::string> distinct(pool.begin(), pool.end());
    std::vector<std::string> names(distinct.upper_bound(""), distinct.end());
    Random::Shared().Shuffle(names);

    // The first flag is never a rival's.
    std::array<int, PlayerInfo::FlagCount - 1> flags;
    // Fills in 1 to 14. Shuffling these and taking them from the front gives distinct flags
    // without any redrawing.
    std::iota(flags.begin(), flags.end(), 1);
    Random::Shared().Shuffle(flags);

    for (int rival = 1; rival < CONTESTANTS_COUNT; ++rival) {
        Prefs::SetString(NameKey(rival), names.at(rival - 1));
        Prefs::SetInt(AvatarKey(rival), flags[rival - 1]);
    }
}

void DrawFinishTimes(const EpisodeRaceConfig& config) {
    for (int rival = 1; rival < CONTESTANTS_COUNT; ++rival) {
        const float minutes = Random::Shared().Range(config.MinBotClearanceTime, config.MaxBotClearanceTime);
        // Rounding comes before the multiplication: 1.51 minutes becomes 91 seconds, and a
        // DistanceRun of 10 makes that 910.
        Prefs::SetInt(FinishTimeKey(rival), MinutesToSeconds(minutes) * config.DistanceRun);
    }
}

RaceContestants Standings(float playerProgress, double elapsed) {
    const bool isChineseApp = Publisher::Instance().IsChinaBuild();
    RaceContestants contestants;
    contestants[0] = {.name = Translate("You"),
                      .avatar = isChineseApp ? Sprite(GenericPlayerAvatar) : PlayerInfo::GetPlayerData().myFlag,
                      .progress = playerProgress};
    for (int rival = 1; rival < CONTESTANTS_COUNT; ++rival) {
        // A negative saved time counts as 0. Such a rival is finished from the first second, and
        // the comparison with the elapsed time then spares the division by zero. With a time of
        // 600, 300 elapsed seconds give a progress of 0.5.
        const int finishTime = std::max(Prefs::GetInt(FinishTimeKey(rival)), 0);
        contestants[rival] = {
            .name = Prefs::GetString(NameKey(rival)),
            .avatar = isChineseApp ? Sprite(GenericRivalAvatar) : PlayerInfo::Flag(Prefs::GetInt(AvatarKey(rival))),
            .finishTime = finishTime,
            .progress = elapsed >= finishTime ? 1 : float(elapsed / finishTime)};
    }
    // Must come last, as it compares the progress and finish times of all contestants.
    Rank(contestants);
    return contestants;
}

}  // namespace Gonflo::RaceRivals
