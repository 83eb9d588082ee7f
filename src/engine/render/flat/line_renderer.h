#pragma once

#include <vector>

#include "engine/render/flat/line_style.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A smooth line through points, facing the camera. The object's scale does not change its width.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = false;
    bool loop = false;
    LineStyle style;

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;

private:
    void Draw(Batch& batch, const View& view) const override;
    void DrawShadow(Batch& batch, const View& view) const override;

    void DrawMoved(Batch& batch, const View& view, Vec3 shift, float softness) const;
};

}  // namespace Engine
