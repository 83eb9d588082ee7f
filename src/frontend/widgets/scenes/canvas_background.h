#pragma once

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The sky behind the level, on a plane that fills the main camera's view.
class CanvasBackground : public Engine::Component {
public:
    static CanvasBackground& Build(Engine::Object& root);

    /// Keep it inside the camera's far clip, and behind the rooms.
    void SetCanvasPlaneDistance(float distance);
    void SetColor(Engine::Color top, Engine::Color bottom);
    /// The top colour for 0, else the bottom one.
    Engine::Color GetColor(int color) const;

private:
    Engine::Ref<Theme::Sky> gradientEffect;
    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Gonflo
