#pragma once

#include "engine/core/component.h"
#include "engine/platform/date_time.h"

namespace Gonflo {

/// Counts five minutes down in the label on its object, afresh each time it is enabled.
class TimerCountdown : public Engine::Component {
private:
    void OnEnable() override;
    void Update() override;

    Engine::DateTime endTime;
};

}  // namespace Gonflo
