/*
 * Runs the login calendar on a saved start date and two saved flags for each day. The current day
 * is worked out from the clock whenever it is asked for, so nothing has to advance it.
 * `Initialize` begins a new event when the old one has run out, then raises `onInitialize` and
 * perhaps `onDisplay`, which the popup answers by building and showing its days. `ClaimReward`
 * marks a day, pays it and tells listeners.
 */
#include "economy/rewards/calendar/daily_reward_controller.h"

#include "economy/rewards/daily/daily_rewards_table.h"
#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "framework/utility/text/parse_whole.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* StartDateKey = "DailyReward_StartDate";
constexpr const char* TutorialKey = "DailyReward_WasTutorialDisplayed";

/// Before the start, or in the days after the end, the clock stands on no day of the calendar, which keeps no flag.
bool IsInCalendar(int day) {
    return day >= 0 && day < DailyRewardController::COUNT_OF_DAYS;
}

std::string LoggedInKey(int day) {
    return fmt::format("DailyReward_LoggedIn_Day{}", day);
}

std::string ClaimedKey(int day) {
    return fmt::format("DailyReward_RewardClaimed_Day{}", day);
}

/// The earliest date when none is saved, or what is saved is no date.
DateTime StartDate() {
    // The low 62 bits hold the ticks, and the two above them the kind of date. Only the ticks are
    // compared with the limit, so a damaged number is turned away before `FromBinary` sees it.
    constexpr std::int64_t TicksMask = (std::int64_t(1) << 62) - 1;
    const auto packed = Framework::ParseWhole<std::int64_t>(Prefs::GetString(StartDateKey));
    return packed && (*packed & TicksMask) <= DateTime::MaxTicks ? DateTime::FromBinary(*packed) : DateTime();
}

// The flags are stored by day number alone, so those of the last event must be cleared or its
// claimed days would count as claimed in this one. The tutorial flag is left, so the spotlight
// does not return with each event.
void StartEvent() {
    Prefs::SetString(StartDateKey, std::to_string(Clock::Today().ToBinary()));
    for (int day = 0; day < DailyRewardController::COUNT_OF_DAYS; ++day) {
        Prefs::SetInt(LoggedInKey(day), 0);
        Prefs::SetInt(ClaimedKey(day), 0);
    }
}

}  // namespace

DailyRewardController::DailyRewardController() {
    const Json table = DailyRewardsTable("calendar");
    for (const Json& day : table.Items()) {
        std::vector<RewardData>& rewards = rewardsPerDay.emplace_back();
        for (const Json& entry : day.Items()) rewards.push_back(RewardData::FromJson(entry));
    }
    // Views and claims look up each of the seven days with `GetRewardsFor`, so a table of another
    // length is refused at once.
    if (std::ssize(rewardsPerDay) != COUNT_OF_DAYS) table.Fail("a calendar has seven days");
}

void DailyRewardController::Start() {
    if (ABTestHandlerSO::Instance().dailyReward.isEnabled) Initialize();
}

bool DailyRewardController::IsEnabled() {
    const DailyRewardConfig& config = ABTestHandlerSO::Instance().dailyReward;
    return config.isEnabled && CurrentLevel::Get() >= config.enableFromLevel;
}

// Started yesterday gives 1. With no saved date the count runs from the earliest date and is huge,
// which is how a first launch passes `CanStartNewEvent`.
int DailyRewardController::DayOfEvent() {
    // Rounded, as a change of the zone's offset moves the saved midnight by an hour or so.
    return RoundToInt((Clock::Today() - StartDate()).TotalDays());
}

bool DailyRewardController::IsRewardUnlocked(int dayIndex) {
    return Prefs::GetInt(LoggedInKey(dayIndex)) == 1;
}

bool DailyRewardController::WasRewardClaimed(int dayIndex) {
    return Prefs::GetInt(ClaimedKey(dayIndex)) == 1;
}

bool DailyRewardController::HasAnyRewardToClaim() {
    // In the pause the search covers all seven days, so missed ones still count. Before the start
    // `lastDay` is negative, the loop does not run, and the answer is no.
    const int lastDay = std::min(DayOfEvent(), COUNT_OF_DAYS - 1);
    for (int day = 0; day <= lastDay; ++day)
        if (!WasRewardClaimed(day)) return true;
    return false;
}

bool DailyRewardController::CanDisplayTutorial() {
    return IsEnabled() && Prefs::GetInt(TutorialKey) != 1;
}

void DailyRewardController::SetTutorialDisplayed() {
    Prefs::SetInt(TutorialKey, 1);
}

void DailyRewardController::Initialize() {
    if (CanStartNewEvent()) StartEvent();
    // Comes after `StartEvent`, so that views built by listeners read the cleared flags, and
    // before `Show`, which needs those views. It is raised even when the player's level is too low
    // for the calendar to open.
    onInitialize.Raise();
    if (WasClaimedToday() || !IsEnabled()) return;
    Show();
    // Past the last day the calendar can still open, but there is no day to mark.
    if (const int day = DayOfEvent(); IsInCalendar(day)) Prefs::SetInt(LoggedInKey(day), 1);
}

void DailyRewardController::ClaimReward(int dayIndex) {
    if (!IsInCalendar(dayIndex) || WasRewardClaimed(dayIndex)) return;
    // First, because paying may flush.
    Prefs::SetInt(ClaimedKey(dayIndex), 1);
    for (const RewardData& reward : GetRewardsFor(dayIndex)) {
        reward.Claim();
        reward.Animate();
    }
    Prefs::Flush();
    onClaimReward.Raise();
}

void DailyRewardController::Restart() {
    // Without a start date `Initialize` finds a new event due, and `StartEvent` then clears the
    // flags of all the days.
    Prefs::DeleteKey(StartDateKey);
    Prefs::DeleteKey(TutorialKey);
    Initialize();
}

}  // namespace Gonflo
