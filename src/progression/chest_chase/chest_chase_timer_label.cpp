/*
 * Rewrites the label once a second while the event runs, then clears it and raises ranOut, which
 * happens at once if the event is not running when the routine starts.
 */
#include "progression/chest_chase/chest_chase_timer_label.h"

#include "engine/ui/graphics/label.h"
#include "framework/utility/time/timer_utils.h"
#include "progression/chest_chase/chest_chase_data.h"

using namespace Engine;

namespace Gonflo {

ChestChaseTimerLabel::ChestChaseTimerLabel(Label& label) : timerLabel(label) {}

Routine ChestChaseTimerLabel::TickTime() {
    const ChestChaseData& data = ChestChaseData::Instance();
    while (data.IsEventRunning()) {
        const double left = TimerUtils::SecondsWithinSpan(double(data.CurrentEventTimeLeft()), data.EventDuration);
        timerLabel->SetText(TimerUtils::FormatTime(left, 2, true));
        co_await Seconds(1);
    }
    timerLabel->SetText("");
    // Kept last, because the popup's handler hides this object, and OnDisable then stops this very
    // routine.
    ranOut.Raise();
}

}  // namespace Gonflo
