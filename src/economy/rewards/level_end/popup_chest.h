#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The large chest of a popup.
class PopupChest : public Engine::Component {
public:
    /// Around the middle of `root`, about 420 across.
    static PopupChest& Build(Engine::Object& root);

    /// Shut and still.
    void Reset();
    /// Keeps hopping until it is opened.
    void PlayJuicy();
    /// Rattles for a second, and bursts open.
    void Open();

private:
    void BurstOpen();

    Engine::Ref<Engine::Animator> chestAnimator;
    Engine::Ref<Engine::Image> picture;
    Engine::Ref<Engine::Object> halo;
    Engine::Ref<Engine::UiParticles> burst;
};

}  // namespace Gonflo
