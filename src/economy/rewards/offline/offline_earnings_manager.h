#pragma once

#include "engine/platform/date_time.h"
#include "framework/utility/singleton_mb.h"

namespace Gonflo {

/// The coins that the earnings upgrade makes while the game is closed. They can be collected once in each run, for
/// which it lasts.
class OfflineEarningsManager : public Framework::SingletonMB<OfflineEarningsManager> {
public:
    static constexpr const char* LAST_COLLECT = "ZendralOfflineDate";
    /// Earnings can be collected after this long away.
    static constexpr Engine::TimeSpan LeastTimeAway{0, 1, 0, 0};

    bool CanShowPopup() const;
    /// Negative once the time has come.
    Engine::TimeSpan NextCollect() const;
    int CurrentCoinsEarned() const;
    static int CoinsPerHours();
    /// Starts the clock again. It pays nothing.
    void DoCollect();

private:
    void Awake() override;
    void RestartClock();
    Engine::TimeSpan TimeAway() const;

    Engine::DateTime lastCollect;
    bool canCollect = true;
};

}  // namespace Gonflo
