/*
 * Binds the services that live for the whole run, grouped by feature. The project installer calls
 * this before it binds and initialises the UI frame, so a service added here is bound by the time
 * the frame is set up.
 */
#include "app/lists/lists.h"
#include "economy/currency/inventory_handler.h"
#include "economy/rewards/wheel/daily_reward_wheel_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/data/data_handlers.h"
#include "framework/injection/installer.h"
#include "framework/inventory/inventory_data.h"
#include "framework/signals/signal_hub.h"
#include "framework/signals/tickable_manager.h"
#include "framework/ui/queue/screen_queue_manager.h"

namespace Gonflo {

void BindServices(Framework::Installer& project) {
    project.FromNew<Framework::SignalHub>();
    // The namespace and the class share one name, hence the doubled `TickableManager`.
    project.FromNewComponent<Talvik::Utility::TickableManager::TickableManager>();
    project.FromNew<Framework::DataManager>();
    project.FromNew<Framework::PreferencesDataHandler>();

    // Inventory
    project.FromNew<Framework::InventoryManager>();
    project.FromNew<InventoryHandler>();
    project.FromNew<Framework::InventoryData>();

    // Audio
    project.FromNewComponent<Framework::AudioManager>();

    // Screens
    project.FromNew<Framework::ScreenQueueManager>();

    // Rewards
    project.FromNew<DailyRewardWheelManager>();
}

}  // namespace Gonflo
