#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

class SagaMapManager;

/// The map's play button, with the level's price in energy where levels have one.
class StartGameButton : public Engine::Component {
public:
    /// Fills `root`.
    static StartGameButton& Build(Engine::Object& root, SagaMapManager& manager);

    /// Sinks onto its lip while it is held.
    void Move(bool isDown);
    void OnClick();

private:
    Engine::Ref<SagaMapManager> manager;
    Engine::Ref<Theme::ChunkyButton> button;
};

}  // namespace Gonflo
