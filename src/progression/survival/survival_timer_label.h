#pragma once

#include "engine/core/component.h"

namespace Engine {
class Label;
}

namespace Gonflo {

/// Counts down to when the next run can be joined.
class SurvivalTimerLabel : public Engine::Component {
public:
    /// A pill with a clock, in the middle of `root`.
    static SurvivalTimerLabel& Build(Engine::Object& root);

private:
    void OnEnable() override { StartRoutine(TickTime()); }
    void OnDisable() override { StopAllRoutines(); }
    Engine::Routine TickTime();

    Engine::Ref<Engine::Label> timerLabel;
};

}  // namespace Gonflo
