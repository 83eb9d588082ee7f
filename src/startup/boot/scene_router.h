#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Opens the first scene that the player sees: the level while the home screen is still locked, and then a map.
class SceneRouter : public Engine::Component {
public:
    /// The index of the map that the player's cohort uses.
    static int SagaMapScene();

private:
    void Start() override;
    Engine::Routine Route();
};

}  // namespace Gonflo
