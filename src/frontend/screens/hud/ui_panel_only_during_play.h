#pragma once

#include "framework/utility/scene_instance.h"
#include "frontend/widgets/ui_panel_container.h"

namespace Gonflo {

/// What shows from the start of play to its end, except in a mini-game.
class UIPanelOnlyDuringPlay : public UIPanelInterface, public Framework::SceneInstance<UIPanelOnlyDuringPlay> {
public:
    /// Holds the booster buttons, above the banner.
    Engine::Ref<Engine::RectTransform> buttonsRect;

    static UIPanelOnlyDuringPlay& Build(Engine::Object& root);

private:
    void OnGameHasStarted(bool started);
};

}  // namespace Gonflo
