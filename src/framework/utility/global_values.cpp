#include "framework/utility/global_values.h"

namespace Quillmere::Internal {

void GlobalBool::Set(bool newValue) {
    value = newValue;
    if (!useList) return;
    for (GlobalBool* follower : list) follower->value = newValue;
}

QZLocalPositions QZLocalPositions::Of(const Engine::Object& object) {
    return {object.transform.LocalPosition(), object.transform.LocalEuler(), object.transform.LocalScale()};
}

void QZLocalPositions::SetLocalPositions(Engine::Object& object) const {
    object.transform.SetLocalPosition(localPosition);
    object.transform.SetLocalEuler(localEulerAngles);
    object.transform.SetLocalScale(localScale);
}

}  // namespace Quillmere::Internal
