#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The confetti of a win, shot from the bottom corners and then from the sides.
class UIConfettis : public Engine::Component {
public:
    bool spawnLeftRight = true;

    /// Starts hidden.
    static UIConfettis& Build(Engine::Object& root);

    void Show();
    void Hide() { object.SetActive(false); }

private:
    Engine::Routine Fire();

    /// Each cannon is dealt one of these sets of colours.
    std::vector<std::vector<Engine::Color>> palettes;
    std::vector<Engine::Ref<Engine::UiParticles>> bottomParticles;
    std::vector<Engine::Ref<Engine::UiParticles>> sideParticles;
};

}  // namespace Gonflo
