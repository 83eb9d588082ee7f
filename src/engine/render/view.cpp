#include "engine/render/view.h"

namespace Engine {

bool View::Sees(const Bounds& bounds) const {
    const Mat4 rows = glm::transpose(worldToClip);
    const Vec4 center(bounds.Center(), 1);
    for (int axis = 0; axis < 3; ++axis)
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]})
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), bounds.Extents()) < 0) return false;
    return true;
}

}  // namespace Engine
