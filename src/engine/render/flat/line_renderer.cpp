/*
 * Brings a line's points into the space that is asked for and leaves the geometry to the ribbon
 * functions. Draw and DrawShadow both end in DrawMoved, which differs for them only in shift and
 * softness.
 */
#include "engine/render/flat/line_renderer.h"

#include "engine/render/batch/batch.h"
#include "engine/render/flat/ribbon.h"
#include "engine/render/graphics.h"

namespace Engine {
namespace {

std::vector<Vec3> Placed(std::vector<Vec3> points, const Mat4& placement) {
    for (Vec3& point : points) point = MultiplyPoint(placement, point);
    return points;
}

}  // namespace

Bounds LineRenderer::LocalBounds() const {
    return RibbonBounds(useWorldSpace ? Placed(points, transform.WorldToLocal()) : points, style);
}

Bounds LineRenderer::WorldBounds() const {
    return RibbonBounds(useWorldSpace ? points : Placed(points, transform.LocalToWorld()), style);
}

void LineRenderer::Draw(Batch& batch, const View& view) const {
    DrawMoved(batch, view, {}, 0);
}

// The batch's transform already includes the shadow's shift. Taking the object's position away
// recovers it, so that a line in world space, which ignores the object's transform, can be moved
// by it too.
void LineRenderer::DrawShadow(Batch& batch, const View& view) const {
    DrawMoved(batch, view, Vec3(batch.GetTransform()[3]) - transform.Position(), Use<Graphics>().shadows.softness);
}

void LineRenderer::DrawMoved(Batch& batch, const View& view, Vec3 shift, float softness) const {
    Mat4 placement = useWorldSpace ? Mat4(1) : transform.LocalToWorld();
    placement[3] += Vec4(shift, 0);
    batch.SetTint(batch.GetTint() * MaterialColor());
    DrawRibbon(batch, view, Placed(points, placement), loop, style, IsAdditive(), softness);
}

}  // namespace Engine
