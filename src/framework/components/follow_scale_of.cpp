/*
 * Copies one object's scale to another each frame and sizes a trail by the scale's length.
 */
#include "framework/components/follow_scale_of.h"

#include "engine/render/flat/trail_renderer.h"

using namespace Engine;

namespace Gonflo {

void FollowScaleOf::Start() {
    if (!followed || !followingTrail) return;
    const float size = glm::length(followed->transform.LocalScale());
    // Width per unit of length: 0.6 at scale (1, 2, 2), whose length is 3, gives 0.2. A zero scale
    // would divide by zero, so the factor stays 1.
    if (size > 0) fact = followingTrail->style.startWidth / size;
}

void FollowScaleOf::Update() {
    if (!followed) return;
    const Vec3 scale = followed->transform.LocalScale();
    if (followingTransform && followingTransform->transform.LocalScale() != scale)
        followingTransform->transform.SetLocalScale(scale);
    if (followingTrail) followingTrail->style.startWidth = glm::length(scale) * fact;
}

}  // namespace Gonflo
