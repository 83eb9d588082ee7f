#pragma once

#include "engine/core/component.h"
#include "framework/utility/scene_instance.h"

namespace Gonflo {

/// The place of the upgrade buttons, which show until play starts.
class IncrementalUI : public Engine::Component, public Framework::SceneInstance<IncrementalUI> {
public:
    /// Above the banner, 1000 by 280.
    Engine::Ref<Engine::Object> root;

    static IncrementalUI& Build(Engine::Object& holder);

    /// Until the scene changes.
    void DisableRoot();
};

}  // namespace Gonflo
