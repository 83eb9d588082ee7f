#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Takes a level's cost in energy, once: as the level starts or at its first balloon, as the cohort has it.
/// A player who cannot pay is sent to the map, and offered a recharge there.
class EnergyGate : public Engine::Component {
public:
    /// One in each level scene.
    static EnergyGate& Build(Engine::Object& root);

    /// For the map's play button. False, with the recharge popup opened, when the level could not be paid for at its
    /// start.
    static bool AdmitFromMap();

private:
    void Charge();
    Engine::Routine SendToMap();

    bool hasCharged = false;
};

}  // namespace Gonflo
