#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The energy and the time to the next unit, shown while energy counts.
class EnergyCounterView : public Engine::Component {
public:
    enum class Where { Home, Level, Anywhere };

    /// It switches `slot` on and off as energy counts or not in the scenes that it is for.
    static EnergyCounterView& Build(Engine::Object& slot, Where where);

private:
    void OnEnable() override { Update(); }
    void Update() override;

    Engine::Ref<Engine::Label> currentEnergyCounter;
    Engine::Ref<Engine::Label> nextEnergyTimer;
};

}  // namespace Gonflo
