/*
 * Moves placements in depth without changing how they look, and tests boxes against the clip
 * volume.
 */
#include "engine/render/view.h"

namespace Engine {

Mat4 View::Nearer(const Mat4& placement, float distance) const {
    const bool orthographic = viewToClip[2][3] == 0;
    if (orthographic) return TRS(-forward * distance, {}, Vec3(1)) * placement;
    const float depth = DepthOf(placement[3]);
    // Scaling about the camera keeps the picture: at depth 10 and distance 2 the scale is 0.8,
    // which puts the origin at depth 8. An origin no farther than the distance stays put.
    const float scale = depth > std::max(distance, 0.f) ? 1 - distance / depth : 1;
    return TRS(position * (1 - scale), {}, Vec3(scale)) * placement;
}

bool View::Sees(const Bounds& bounds) const {
    const Mat4 rows = glm::transpose(worldToClip);
    const Vec4 center(bounds.Center(), 1);
    // Inside, each of x, y and z lies between -w and w, which gives two planes an axis. A box is
    // rejected once even its corner farthest along a plane's normal is behind it.
    for (int axis = 0; axis < 3; ++axis)
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]})
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), bounds.Extents()) < 0) return false;
    return true;
}

}  // namespace Engine
