/*
 * Holds the short methods of independent components that restore a scale, note a position, hide an
 * object or replace a persistent canvas.
 */
#include "frontend/widgets/scenes/scene_helpers.h"

#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace Gonflo {

void ResetMenuManagerElementSceneLoaded::Awake() {
    scale = transform.LocalScale();
    Scenes& scenes = Use<Scenes>();
    scenes.loaded.Subscribe(*this, [this](int) { Restore(); });
    scenes.unloaded.Subscribe(*this, [this](int) { Restore(); });
}

void ResetMenuManagerElementSceneLoaded::Restore() {
    // Killed first, or a running scale tween would overwrite the restored scale.
    Tweens::Kill(transform);
    transform.SetLocalScale(scale);
}

void SavePositionAwakeAndResetOnEnable::INIT() {
    // The exchange returns the old flag: false on the first call, which stores the position, and
    // true afterwards.
    if (!std::exchange(isInit, true)) localPosition = transform.LocalPosition();
}

void ImageBubbleActivationLogic::Start() {
    if (activationLogic && !activationLogic->Get()) object.SetActive(false);
}

void AudioAdCanvas::Awake() {
    for (AudioAdCanvas* other : FindAllInScene<AudioAdCanvas>(Search::IncludeInactive))
        if (other != this && other->object.IsPersistent()) other->object.Destroy();
    object.MakePersistent();
}

}  // namespace Gonflo
