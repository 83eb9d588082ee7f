#pragma once

#include <string>

#include "framework/ui/ui_screen.h"

namespace Theme {
class SpeechBubble;
}

namespace Gonflo {

struct InGameTutorialPopupProperties : Framework::IScreenProperties {
    std::string descriptionKey;
    float tutorialBubblePosition = 0;
};

/// The speech bubble of a room's tip. It never stops the finger, and it hides while a popup under the frame
/// covers the scene.
class InGameTutorialPopup : public Framework::UIScreen<InGameTutorialPopupProperties> {
public:
    static InGameTutorialPopup& Build(Engine::Object& root);

private:
    void OnOpening() override;
    void LateUpdate() override;

    Engine::Ref<Theme::SpeechBubble> bubble;
    Engine::Ref<Engine::CanvasGroup> bubbleGroup;
};

}  // namespace Gonflo
