#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Shows the time left in the chest chase, from when it is enabled until there is none.
class ChestChaseTimerLabel : public Engine::Component {
public:
    Engine::Event<> ranOut;

    explicit ChestChaseTimerLabel(Engine::Label& label);

private:
    void OnEnable() override { StartRoutine(TickTime()); }
    void OnDisable() override { StopAllRoutines(); }
    Engine::Routine TickTime();

    Engine::Ref<Engine::Label> timerLabel;
};

}  // namespace Gonflo
