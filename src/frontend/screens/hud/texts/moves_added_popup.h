#pragma once

#include <string_view>

#include "framework/ui/ui_screen.h"
#include "frontend/forward.h"

namespace Gonflo {

struct MovesAddedProperties : Framework::IScreenProperties {
    int movesCount = 0;
    /// Divides every duration of the banner.
    float speedFactor = 1;
    /// As the camera climbs to the next room: the banner then shows high on the screen.
    bool betweenRooms = false;
};

/// A banner that tells how many moves were just added, and closes by itself. It never stops the finger.
class MovesAddedPopup : public Framework::UIScreen<MovesAddedProperties> {
public:
    static MovesAddedPopup& Build(Engine::Object& root);

private:
    void OnOpened() override;

    Engine::Routine Show(float speedFactor, bool betweenRooms);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Object> container;
    Engine::Ref<Engine::Label> text;
};

}  // namespace Gonflo
