#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Engine {
class Image;
class Label;
class UiParticles;
}  // namespace Engine

namespace Theme {
class ChunkyButton;
class SquashButton;
}  // namespace Theme

namespace Gonflo {

class SkipItComponent;
struct Item;

/// Fills the next shape by one step after a win, and offers it for a video once it is full.
class SkinProgressionPopup : public Engine::Component {
public:
    /// Fills `root`, which it leaves inactive.
    static SkinProgressionPopup& Build(Engine::Object& root);

    /// Calls back when it is done, and at once when no shape is locked.
    void Show(std::function<void()> onHidden);

private:
    Engine::Routine AnimateProgress(int amount);
    Engine::Routine OfferSkin();
    Engine::Routine UnlockSkin();
    void OnNoThanksClicked();
    void HideButtons();
    void Hide();

    Engine::Ref<Engine::Object> card;
    Engine::Ref<Engine::Object> scaleBounce;
    Engine::Ref<Engine::Image> silhouette;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Label> fillText;
    Engine::Ref<Engine::Label> caption;
    Engine::Ref<Engine::UiParticles> fx;
    /// These two take the full shape, and fill the rest of the bar.
    Engine::Ref<SkipItComponent> rvUnlockSkinButton;
    Engine::Ref<SkipItComponent> rvUnlockNowButton;
    Engine::Ref<Theme::ChunkyButton> normalButton;
    Engine::Ref<Theme::SquashButton> noThanksButton;

    std::function<void()> callback;
    Item* toUnlock = nullptr;
};

}  // namespace Gonflo
