#pragma once

#include "engine/core/component.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Gonflo {

/// A button that gives up the level in play and loads the level scene again. It is hidden until it is asked for.
class ButtonBackInGame : public Engine::Component, public Framework::SceneInstance<ButtonBackInGame> {
public:
    static ButtonBackInGame& Build(Engine::Object& root);

    void Show();
    void Hide();

private:
    void OnGameManagerStarted();
    void OnClickedButtonBackInGame();
    void MyIntyersitialComeBack();
    void LeaveLevel();

    Engine::Ref<Theme::ChunkyButton> button;
};

}  // namespace Gonflo
