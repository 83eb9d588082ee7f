#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"

namespace Gonflo {

/// One button of the settings grid, with what the grid shows and hides it by.
class GridTopLeftElement : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Gonflo
