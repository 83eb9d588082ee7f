#pragma once

#include "engine/core/component.h"
#include "framework/utility/scene_instance.h"

namespace Gonflo {

/// The place of the upgrade buttons, which show until play starts. They keep below the room that the camera comes to
/// rest on, smaller where the band under it is narrow, so that they hide nothing on its floor.
class IncrementalUI : public Engine::Component, public Framework::SceneInstance<IncrementalUI> {
public:
    /// Above the banner, 1000 by 280.
    Engine::Ref<Engine::Object> root;

    static IncrementalUI& Build(Engine::Object& holder);

    /// Until the scene changes.
    void DisableRoot();

private:
    void LateUpdate() override;

    /// The cards, under `root`.
    Engine::Ref<Engine::Object> cards;
};

}  // namespace Gonflo
