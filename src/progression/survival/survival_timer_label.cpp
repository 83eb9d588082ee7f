/*
 * Writes the survival cooldown into a pill once a second, from a routine that starts when the
 * component is enabled and stops when it is disabled.
 */
#include "progression/survival/survival_timer_label.h"

#include "framework/utility/time/timer_utils.h"
#include "progression/survival/survival_mode_manager.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

SurvivalTimerLabel& SurvivalTimerLabel::Build(Object& root) {
    auto& timer = root.Add<SurvivalTimerLabel>();
    timer.timerLabel = Kit::TimerPill(root, "Pill").Size(340, 84)->label;
    return timer;
}

Routine SurvivalTimerLabel::TickTime() {
    while (true) {
        // Read afresh on each pass and not counted down here, so a late tick cannot make the label
        // drift.
        const std::int64_t left = SurvivalModeManager::Instance()->CooldownSecondsLeft();
        timerLabel->SetText(left > 0 ? TimerUtils::FormatTime(double(left), 2, true) : "");
        co_await Seconds(1);
    }
}

}  // namespace Gonflo
