#include "startup/boot/boot_manager.h"

#include "framework/data/data_manager.h"
#include "framework/injection/di_container.h"

using namespace Engine;

namespace Gonflo {

void BootManager::Inject(Framework::Injector& in) {
    in(dataManager);
}

void BootManager::Awake() {
    object.MakePersistent();
}

void BootManager::Start() {
    StartRoutine(Boot());
}

Routine BootManager::Boot() {
    co_await dataManager->LoadAll();
}

}  // namespace Gonflo
