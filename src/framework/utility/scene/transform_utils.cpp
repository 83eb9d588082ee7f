/*
 * Each setter records where the children are in the world, changes the parent's local placement
 * and then gives the children new local values that put them back. The setters for one part pass
 * the parent's current values for the other two on to SetTRSUpdateChilds.
 */
#include "framework/utility/scene/transform_utils.h"

using namespace Engine;

namespace Gonflo::TransformUtils {

std::vector<TransformData> SaveTransformData(const Transform& parent) {
    std::vector<TransformData> children;
    for (Object* child : parent.object.Children())
        children.push_back(
            {child, child->transform.Position(), child->transform.Rotation(), child->transform.LocalToWorld()});
    return children;
}

void LoadChildsTransformData(const Transform& parent, const std::vector<TransformData>& children) {
    for (const TransformData& saved : children) {
        Transform& child = saved.child->transform;
        child.SetPosition(saved.position);
        child.SetRotation(saved.rotation);
        // The first product, without the rotation, is the local matrix that the child now needs;
        // undoing its rotation leaves the scale on the diagonal. A child of world scale 1 whose
        // parent is now scaled by 2 gets 0.5. This reads the local rotation, so SetRotation must
        // come first.
        const Mat4 unturned =
            glm::mat4_cast(glm::inverse(child.LocalRotation())) * parent.WorldToLocal() * saved.localToWorldMatrix;
        child.SetLocalScale({unturned[0][0], unturned[1][1], unturned[2][2]});
    }
}

void SetPositionUpdateChilds(Transform& transform, Vec3 position) {
    SetTRSUpdateChilds(transform, position, transform.LocalRotation(), transform.LocalScale());
}

void SetRotationUpdateChilds(Transform& transform, Quat rotation) {
    SetTRSUpdateChilds(transform, transform.LocalPosition(), rotation, transform.LocalScale());
}

void SetScaleUpdateChilds(Transform& transform, Vec3 scale) {
    SetTRSUpdateChilds(transform, transform.LocalPosition(), transform.LocalRotation(), scale);
}

void SetTRSUpdateChilds(Transform& transform, Vec3 position, Quat rotation, Vec3 scale) {
    const std::vector<TransformData> children = SaveTransformData(transform);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    LoadChildsTransformData(transform, children);
}

}  // namespace Gonflo::TransformUtils
