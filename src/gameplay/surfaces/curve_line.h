#pragma once

#include "engine/core/core.h"
#include "engine/render/flat/line_renderer.h"

namespace Gonflo {

class BezierCurve;

/// Draws a curve, with a line that grows and shrinks with its room.
class CurveLine : public Engine::Component {
public:
    /// When set, the line takes this material's overlay colour.
    Engine::MaterialPtr colorSource;

    /// Adds it to the curve's object. The lengths of `style` are in that object's units.
    static CurveLine& Add(BezierCurve& curve, const Engine::LineStyle& style, int sortingOrder);

private:
    void LateUpdate() override;

    Engine::Ref<Engine::LineRenderer> line;
    Engine::LineStyle style;
};

}  // namespace Gonflo
