/*
 * Decides once, in Start, whether the event begins, goes on or has ended, then shows the button
 * and queues the popup to match. A running event also gets a routine that marks the map until the
 * clock runs out.
 */
#include "progression/chest_chase/chest_chase_handler.h"

#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/widgets/popup_turn.h"
#include "progression/chest_chase/chest_chase_data.h"
#include "progression/chest_chase/chest_chase_popup.h"
#include "progression/chest_chase/chest_chase_widget.h"

using namespace Engine;

namespace Gonflo {
namespace {

// A popup that is open when the time runs out settles the event by itself.
void ShowUnlessSettled() {
    if (ChestChaseData::Instance().IsEventStarted()) ChestChasePopup::Show();
}

}  // namespace

ChestChaseHandler::ChestChaseHandler(ChestChaseWidget& widget) : widget(widget) {}

void ChestChaseHandler::Start() {
    ChestChaseData& data = ChestChaseData::Instance();
    if (data.UnlockLevel() < 0 || data.IsEventOnCooldown()) return;

    const bool isNew = !data.IsEventStarted();
    if (isNew)
        data.StartEvent();
    else if (data.IsTargetReached())
        data.PlayerWonChase();

    // Read only now, because both calls above move the end moment.
    const bool isRunning = data.IsEventRunning();
    widget->object.SetActive(isRunning);
    // An event that was already running opens no popup here.
    if (isNew || !isRunning) PopupTurn::Take(*this, &ShowUnlessSettled);
    if (isRunning) StartRoutine(WaitForEventEnd());
}

Routine ChestChaseHandler::WaitForEventEnd() {
    const ChestChaseData& data = ChestChaseData::Instance();
    // A target of 25 passes 24. Kept for the whole wait, so that the mark is removed from the same
    // level it was put on.
    const int destination = data.LevelToFinishChase() - 1;
    SagaMapManager::Instance()->ToggleChestChaseDestination(destination, true);
    while (data.IsEventRunning()) co_await Seconds(1);
    SagaMapManager::Instance()->ToggleChestChaseDestination(destination, false);

    PopupTurn::Take(*this, &ShowUnlessSettled);
}

}  // namespace Gonflo
