#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace Engine {
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Gonflo {

/// The coin counter that flights end at. It makes itself known to the reward manager as it wakes.
class CoinUiParent : public Engine::UiComponent {
public:
    /// The coin at its left end.
    Engine::Ref<Engine::RectTransform> destination;

    /// Fills `root`: `CoinUiParent::Build(AddUi(bar, "Coins", Place::TopRight(-180, -96).Size(280, 88)))`.
    static CoinUiParent& Build(Engine::Object& root);

    /// Like `Hide` while there is not a coin to show.
    void Show();
    void ForceShow() { SetVisible(true); }
    /// Leaves it showing when the settings keep it up during play.
    void Hide();
    /// Lifts it over the screens of the UI frame, for one that pays coins.
    void SetOnTop(bool onTop);

private:
    void Awake() override;
    void OnGameHasStarted(bool started);
    void OnLevelCompleted(int level, bool success, int score);
    void SetVisible(bool visible);

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Gonflo
