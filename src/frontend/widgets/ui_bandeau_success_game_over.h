#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/tween/ease.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The tilted banner of the game-over panel and of a bonus level.
class UIBandeauSuccessGameOver : public Engine::Component {
public:
    Engine::Ref<Theme::Ribbon> imagePanel;
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::RectTransform> reflectImagesParent;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    /// Shows the bonus level's title once it starts.
    bool isBonusBandeauAtStart = false;

    /// Fills the rectangle of `root`.
    static UIBandeauSuccessGameOver& Build(Engine::Object& root, std::string_view title);

    /// Grows from nothing while its title slides in from the left and its glints from `glintDistance` to the right.
    void Enter(float growSeconds, Engine::Ease growEase, float glintDistance);
    /// Folds away, then deactivates itself.
    void Leave();

private:
    void OnEnable() override { Rest(); }
    void Start() override;
    void OnDisable() override { Rest(); }

    void Rest();
};

}  // namespace Gonflo
