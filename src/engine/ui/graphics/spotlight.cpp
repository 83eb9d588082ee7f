/*
 * Paints a dim with a round hole and lets touches through the hole. The hole is held in screen
 * pixels and Surround measures its target once, so a target that moves needs another call.
 */
#include "engine/ui/graphics/spotlight.h"

#include "engine/render/batch/batch.h"
#include "engine/ui/canvas/canvas.h"

namespace Engine {
namespace {

/// In canvas units.
constexpr float EdgeSoftness = 16;

}  // namespace

Spotlight::Spotlight(Color dim) {
    color = dim;
    raycastTarget = true;
}

void Spotlight::Surround(const RectTransform& target, float margin) {
    const Canvas* canvas = Canvas::RootOf(object);
    const Rect area = target.ScreenRect();
    holeCenter = area.Center();
    holeRadius = std::max(area.Size().x, area.Size().y) / 2 + margin * (canvas ? canvas->ScaleFactor() : 1);
}

bool Spotlight::Stops(Vec2 screenPoint) const {
    return glm::distance(screenPoint, holeCenter) >= holeRadius && Graphic::Stops(screenPoint);
}

void Spotlight::Draw(Batch& batch) const {
    // White, because the batch is already tinted with the dim.
    if (holeRadius <= 0) return batch.DrawRect(rect.LocalRect(), Color::White);
    const Vec2 center = rect.ScreenToLocal(holeCenter);
    // Converts a point on the rim as well, so that the radius follows the scale of the canvas.
    const float radius = glm::distance(center, rect.ScreenToLocal(holeCenter + Vec2(holeRadius, 0)));
    batch.DrawSpotlight(rect.LocalRect(), Color::White, center, radius, EdgeSoftness);
}

}  // namespace Engine
