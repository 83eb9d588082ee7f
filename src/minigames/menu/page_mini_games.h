#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Holds the mini-games page of a scene, and closes its list and its grid as the scene is made: the page opens only
/// when the player asks for it.
class PageMiniGames : public Engine::Component {
public:
    /// Either may be missing.
    Engine::Ref<Engine::Object> miniGameScreen;
    Engine::Ref<Engine::Object> miniGameGrid;

    /// Makes the mini-games page under `root`, which stays active.
    static PageMiniGames& Build(Engine::Object& root);

private:
    void Awake() override;
};

}  // namespace Gonflo
