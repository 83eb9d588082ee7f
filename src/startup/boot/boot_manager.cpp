/*
 * Boots the saved state in a fixed order: data is loaded, the inventory readied and its counters
 * filled, and only then, once the configuration has arrived, is the daily wheel set up.
 */
#include "startup/boot/boot_manager.h"

#include "economy/currency/inventory_types.h"
#include "economy/rewards/wheel/daily_reward_wheel_manager.h"
#include "engine/storage/prefs.h"
#include "framework/data/data_manager.h"
#include "framework/injection/di_container.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/ui/ui_frame.h"
#include "startup/boot/so.h"

using namespace Engine;

namespace Gonflo {

void BootManager::Inject(Framework::Injector& in) {
    in(inventoryManager, dataManager, uiFrame, dailyRewardWheelManager);
}

void BootManager::Awake() {
    object.MakePersistent();
    // Only a flag is set, so an event that arrives while the data is still loading is remembered
    // for `Boot`.
    SO::OnABTestInitializedEvent().Subscribe(*this, [this] { isConfigured = true; });
}

void BootManager::Start() {
    StartRoutine(Boot());
}

Routine BootManager::Boot() {
    co_await dataManager->LoadAll();
    inventoryManager->Initialize();
    InitializeInventory();
    co_await Until([this] { return isConfigured; });
    dailyRewardWheelManager->Initialize(*uiFrame, *inventoryManager);
}

// The real balances are saved under the same keys as the counters, which only mirror them.
void BootManager::InitializeInventory() {
    using namespace InventoryTypes;
    // Only counters at zero are filled: 0 with 250 saved becomes 250, while 40 stays 40.
    for (const char* id : {Coin, BoosterFreeze, BoosterShrink, BoosterSteel})
        if (inventoryManager->Get(id) == 0) inventoryManager->SetAndSync(id, Prefs::GetInt(id));
}

}  // namespace Gonflo
