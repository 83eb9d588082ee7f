#pragma once

#include <deque>

#include "engine/render/flat/line_style.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A line that starts at its object and runs back along where it has lately been. It tapers and fades by default.
class TrailRenderer : public Renderer {
public:
    /// How long a point of the trail lasts, in scaled seconds.
    float seconds = 0.4f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    LineStyle style{.startWidth = 0.3f, .endWidth = 0, .endColor = Color::White.WithAlpha(0)};

    /// Call it after a jump. Disabling clears it too.
    void Clear() { marks.clear(); }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    void Awake() override;
    void OnDisable() override { Clear(); }
    void Draw(Batch& batch, const View& view) const override;

    void Advance();
    std::vector<Vec3> Path() const;

    /// The newest first.
    std::deque<Mark> marks;
};

}  // namespace Engine
