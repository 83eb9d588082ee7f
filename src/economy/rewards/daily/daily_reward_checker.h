#pragma once

#include <string>

#include "engine/platform/date_time.h"

namespace Gonflo {

/// A gate that opens at the local midnight after the last collect. The date lives in the saved preferences.
class DailyRewardChecker {
public:
    explicit DailyRewardChecker(std::string dateKey = "DailyRewardDate") : dateKey(std::move(dateKey)) {}

    /// Where no readable date is saved, yesterday is saved first.
    Engine::DateTime LastCollectDate() const;
    /// Does not flush.
    void SetLastCollectDate(Engine::DateTime date) const;
    /// Shuts the gate for today. The date never goes back, or a clock set back and put right would open it again.
    void Collect() const;
    bool IsRewardAvailable() const { return NextRewardTimeSpan() <= Engine::TimeSpan(); }
    /// Until the gate opens; negative once it has.
    Engine::TimeSpan NextRewardTimeSpan() const;

private:
    std::string dateKey;
};

}  // namespace Gonflo
