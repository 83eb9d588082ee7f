#pragma once

#include <string>

#include "framework/ui/ui_screen.h"

namespace Theme {
class SpeechBubble;
}

namespace Gonflo {

class ClearOverBalloons;

struct InGameTutorialPopupProperties : Framework::IScreenProperties {
    std::string descriptionKey;
    float tutorialBubblePosition = 0;
};

/// The speech bubble of a room's tip. It never stops the finger, and it lies under what ends or stops the level.
class InGameTutorialPopup : public Framework::UIScreen<InGameTutorialPopupProperties> {
public:
    static InGameTutorialPopup& Build(Engine::Object& root);

private:
    void OnOpening() override;
    void LateUpdate() override;
    /// Where in the room the bubble stands, between `low` and `high`: where it stood while nothing came under it,
    /// else the place nearest `low` that is clear of the balloons and of what the room shows.
    float PlaceInTheRoom(float low, float high) const;

    Engine::Ref<Theme::SpeechBubble> bubble;
    Engine::Ref<ClearOverBalloons> clearOverBalloons;
    /// The anchored y that the bubble goes to, and whether it has one yet since it opened.
    float place = 0;
    bool isPlaced = false;
};

}  // namespace Gonflo
