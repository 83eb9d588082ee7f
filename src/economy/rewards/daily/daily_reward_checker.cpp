/*
 * Stores the last collect as an OLE day number, written as text under one preferences key, and
 * measures from it the time left to the next midnight. Reading can also write: a missing or
 * unreadable date is replaced by yesterday, which leaves the gate open.
 */
#include "economy/rewards/daily/daily_reward_checker.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "framework/utility/text/parse_whole.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// OLE Automation dates lie between the years 100 and 9999.
constexpr double BeforeFirstOleDate = -657435;
constexpr double AfterLastOleDate = 2958466;

std::optional<DateTime> ParseOleDate(std::string text) {
    // Some devices have saved it with a decimal comma.
    std::ranges::replace(text, ',', '.');
    const auto days = Framework::ParseWhole<double>(text);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!days || !(*days > BeforeFirstOleDate && *days < AfterLastOleDate)) return std::nullopt;
    return DateTime::FromOleDate(*days);
}

}  // namespace

DateTime DailyRewardChecker::LastCollectDate() const {
    if (const auto saved = ParseOleDate(Prefs::GetString(dateKey))) return *saved;
    const DateTime yesterday = Clock::Now().AddDays(-1);
    SetLastCollectDate(yesterday);
    return yesterday;
}

void DailyRewardChecker::SetLastCollectDate(DateTime date) const {
    Prefs::SetString(dateKey, fmt::format("{:.15g}", date.ToOleDate()));
}

void DailyRewardChecker::Collect() const {
    SetLastCollectDate(std::max(Clock::Now(), LastCollectDate()));
}

TimeSpan DailyRewardChecker::NextRewardTimeSpan() const {
    // The time of day of the collect is dropped: after one at 23:50 ten minutes are left, after
    // one at 00:10 it is 23 hours 50.
    return LastCollectDate().Date().AddDays(1) - Clock::Now();
}

}  // namespace Gonflo
