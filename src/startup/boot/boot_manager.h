#pragma once

#include "engine/core/component.h"
#include "framework/injection/injectable.h"

namespace Gonflo {

class DailyRewardWheelManager;

/// Loads the saved data, and readies the inventory and the daily wheel.
class BootManager : public Engine::Component, public Framework::Injectable {
public:
    void Inject(Framework::Injector& in) override;

private:
    void Awake() override;
    void Start() override;
    Engine::Routine Boot();
    void InitializeInventory();

    Framework::InventoryManager* inventoryManager = nullptr;
    Framework::DataManager* dataManager = nullptr;
    Engine::Ref<Framework::UIFrame> uiFrame;
    DailyRewardWheelManager* dailyRewardWheelManager = nullptr;
    bool isConfigured = false;
};

}  // namespace Gonflo
