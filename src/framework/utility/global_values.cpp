/*
 * Implements the shared values that need more than a plain store: a switch that drives others, a
 * text that warns when made in code, and a local transform that can be captured and put back.
 */
#include "framework/utility/global_values.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Quillmere::Internal {

void GlobalBool::Set(bool newValue) {
    value = newValue;
    if (!useList) return;
    // Writes the field rather than calling Set, so switches that list each other cannot recurse.
    // Entries must not be null.
    for (GlobalBool* follower : list) follower->value = newValue;
}

GlobalString::GlobalString(std::string text) {
    Engine::Log::Warning("tu n es pas censé creer par code un scriiptable object en mémoire");
    Set(std::move(text));
}

GlobalString GlobalString::FromString(const std::string&) {
    throw std::logic_error("tu n es pas censé faire ce cast");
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
