#include "progression/chest_chase/chest_chase_handler.h"

#include "frontend/sagamap/saga_map_manager.h"
#include "progression/chest_chase/chest_chase_data.h"
#include "progression/chest_chase/chest_chase_popup.h"
#include "progression/chest_chase/chest_chase_widget.h"

using namespace Engine;

namespace Gonflo {

ChestChaseHandler::ChestChaseHandler(ChestChaseWidget& widget) : widget(widget) {}

void ChestChaseHandler::Start() {
    ChestChaseData& data = ChestChaseData::Instance();
    if (data.UnlockLevel() < 0 || data.IsEventOnCooldown()) return;

    const bool isNew = !data.IsEventStarted();
    if (isNew)
        data.StartEvent();
    else if (data.IsTargetReached())
        data.PlayerWonChase();

    const bool isRunning = data.IsEventRunning();
    widget->object.SetActive(isRunning);
    if (isNew || !isRunning) ChestChasePopup::Show();
    if (isRunning) StartRoutine(WaitForEventEnd());
}

Routine ChestChaseHandler::WaitForEventEnd() {
    const ChestChaseData& data = ChestChaseData::Instance();
    const int destination = data.LevelToFinishChase() - 1;
    SagaMapManager::Instance()->ToggleChestChaseDestination(destination, true);
    while (data.IsEventRunning()) co_await Seconds(1);
    SagaMapManager::Instance()->ToggleChestChaseDestination(destination, false);

    // An open popup settles the event by itself, unless it is closed just before.
    co_await Until([] { return !ChestChasePopup::IsShown(); });
    if (data.IsEventStarted()) ChestChasePopup::Show();
}

}  // namespace Gonflo
