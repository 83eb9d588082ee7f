#pragma once

#include "engine/core/event.h"
#include "framework/utility/singleton_mb.h"
#include "startup/telemetry/transaction_info.h"

namespace Gonflo {

class IncrementalConfig;

/// What the upgrade buttons of a scene listen to and ask.
class IncrementalManager : public Framework::SingletonMB<IncrementalManager> {
public:
    Engine::Event<> onMoneyChanged;
    Engine::Event<> onAnyConfigChanged;
    /// A player short of coins is offered one upgrade for a video in each scene; taking it clears this.
    bool canRVUpgradeWithoutCoins = true;

    static int GetMoney();
    static void UseMoney(int amount, const TransactionInfo& info);
    /// Every third level costs a video instead of coins.
    static bool IsRVLevel(const IncrementalConfig& config);
    bool CanRVUpgradeWhenNoCash(const IncrementalConfig& config) const;
    static void ClearSave();

private:
    void Awake() override;
    void Start() override;
};

}  // namespace Gonflo
