#pragma once

#include <vector>

#include "engine/core/object.h"

/// Changes an object's local placement while its children stay as they are in the world.
namespace Gonflo::TransformUtils {

struct TransformData {
    Engine::Ref<Engine::Object> child;
    Engine::Vec3 position;
    Engine::Quat rotation;
    Engine::Mat4 localToWorldMatrix;
};

std::vector<TransformData> SaveTransformData(const Engine::Transform& parent);
/// Restores the world size as far as a scale for each axis can express it.
void LoadChildsTransformData(const Engine::Transform& parent, const std::vector<TransformData>& children);

void SetPositionUpdateChilds(Engine::Transform& transform, Engine::Vec3 position);
void SetRotationUpdateChilds(Engine::Transform& transform, Engine::Quat rotation);
void SetScaleUpdateChilds(Engine::Transform& transform, Engine::Vec3 scale);
void SetTRSUpdateChilds(Engine::Transform& transform, Engine::Vec3 position, Engine::Quat rotation, Engine::Vec3 scale);

/// Unlike the above, takes the children along.
inline void SetWorldScale(Engine::Transform& transform, Engine::Vec3 scale) {
    transform.SetWorldScale(scale);
}

}  // namespace Gonflo::TransformUtils
