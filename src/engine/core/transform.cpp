/*
 * Keeps each object's local placement and derives its world placement lazily. A setter that
 * changes a local value marks the transform and everything below it stale; the next read through
 * Placed rebuilds it in Refresh, which first brings the parent up to date. World setters convert
 * their value into the parent's space and go through the local setters, so there is one path for
 * invalidation.
 */
#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace Engine {
namespace {

// An axis of scale 0 gets 0 instead of infinity, so inverse mappings stay finite.
Vec3 Reciprocal(Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) scale[axis] = std::abs(scale[axis]) > 1e-9f ? 1 / scale[axis] : 0;
    return scale;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    // Storing and comparing in one step means that setting an equal value leaves the cache and its
    // revision alone.
    if (std::exchange(localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Object* parent = object.Parent();
    SetLocalPosition(parent ? parent->transform.InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Object* parent = object.Parent();
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn off the
    // left.
    SetLocalRotation(parent ? glm::conjugate(parent->transform.Rotation()) * rotation : rotation);
}

void Transform::SetWorldScale(Vec3 scale) {
    const Object* parent = object.Parent();
    SetLocalScale(parent ? scale * Reciprocal(parent->transform.WorldScale()) : scale);
}

Mat4 Transform::WorldToLocal() const {
    Mat4 undo = TRS({}, {}, Reciprocal(localScale)) * glm::mat4_cast(glm::conjugate(localRotation));
    // The last column is still (0, 0, 0, 1) here, so this yields the negated position, turned back
    // and unscaled, with w staying 1.
    undo[3] = undo * Vec4(-localPosition, 1);
    return object.Parent() ? undo * object.Parent()->transform.WorldToLocal() : undo;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = object.Parent() ? object.Parent()->transform.InverseTransformPoint(world) : world;
    // Undoes the placement in reverse order: offset, rotation, scale. For an unturned root at x =
    // 10 with scale 2, world x = 14 gives (14 - 10) * 0.5 = 2.
    return glm::conjugate(localRotation) * (inParent - localPosition) * Reciprocal(localScale);
}

void Transform::Refresh() const {
    // The old revision is read before the assignment replaces the whole struct, so the count
    // carries on.
    placement = {TRS(localPosition, localRotation, localScale), localRotation, localScale, placement.revision + 1};
    if (const Object* parent = object.Parent()) {
        const Placement& above = parent->transform.Placed();
        placement.matrix = above.matrix * placement.matrix;
        placement.rotation = above.rotation * localRotation;
        placement.scale *= above.scale;
    }
    stale = false;
}

// The early return relies on Refresh: a transform becomes fresh only after its parent has, so no
// fresh one sits below a stale one. A change of parent must invalidate too, since the cached
// matrix includes the parent's.
void Transform::Invalidate() {
    // Whatever is under a stale transform is stale already.
    if (stale) return;
    stale = true;
    for (Object* child : object.Children()) child->transform.Invalidate();
}

}  // namespace Engine
