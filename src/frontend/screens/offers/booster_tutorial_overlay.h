#pragma once

#include <string>

#include "framework/ui/ui_screen.h"

namespace Engine {
class Label;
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

private:
    void OnOpening() override;

    Engine::Ref<Engine::Object> bubble;
    Engine::Ref<Engine::Label> titleLabel;
    Engine::Ref<Engine::Label> descriptionLabel;
};

}  // namespace Gonflo
