#pragma once

#include <string>

#include "framework/ui/ui_screen.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Theme {
class SpeechBubble;
}

namespace Gonflo {

/// Both are terms to translate.
struct BoosterTutorialOverlayParams : Framework::IScreenProperties {
    std::string title;
    std::string description;
};

/// Dims the level and explains a booster. The booster's button rises over it, and closes it.
class BoosterTutorialOverlay : public Framework::UIScreen<BoosterTutorialOverlayParams> {
public:
    static BoosterTutorialOverlay& Build(Engine::Object& root);

    /// The bubble's tail points at the button, which stands in a row of others below it.
    void PointAt(Engine::RectTransform& button) { pointedAt = button; }

private:
    void OnOpening() override;
    void LateUpdate() override;

    Engine::Ref<Theme::SpeechBubble> bubble;
    Engine::Ref<Engine::RectTransform> pointedAt;
    Engine::Ref<Engine::Label> titleLabel;
    Engine::Ref<Engine::Label> descriptionLabel;
};

}  // namespace Gonflo
