#pragma once

#include <vector>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

class StarFillIconParent;

/// How far a mini-game has come, in the top bar.
class LevelProgressBar : public Engine::Component {
public:
    /// Makes `root` a canvas of its own. It starts hidden.
    static LevelProgressBar& Build(Engine::Object& root);

    void Show() { container->SetActive(true); }
    void Hide() { container->SetActive(false); }
    /// From 0 to 1.
    void SetProgression(float value);

private:
    Engine::Ref<Engine::Object> container;
    Engine::Ref<Theme::ProgressBar> fillImage;
    std::vector<Engine::Ref<StarFillIconParent>> stars;
};

}  // namespace Gonflo
