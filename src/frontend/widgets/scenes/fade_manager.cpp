#include "frontend/widgets/scenes/fade_manager.h"

#include "engine/core/scenes.h"
#include "engine/ui/ui_tweens.h"
#include "frontend/canvas_order.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

FadeManager& FadeManager::Build(Object& root) {
    Kit::Canvas(root, CanvasOrder::Fade);
    auto& fader = root.Add<FadeManager>();
    fader.overlay = AddUi<Box>(root, "Overlay", {}, Color::Clear);
    fader.overlay->SetEnabled(false);
    return fader;
}

void FadeManager::DOFadeIn(Color color, float duration, float delay, Callback onCompleted) {
    Fade(color, 0, 1, duration, std::move(onCompleted)).SetDelay(delay);
}

void FadeManager::DOFadeOut(Color color, float duration, float delay, Callback onCompleted) {
    Fade(color, FadeAlpha(), 0, duration, std::move(onCompleted)).SetDelay(delay);
}

void FadeManager::DOFlash(Color color, float duration, Callback onCompleted, Ease easing) {
    Fade(color, color.a, 0, duration, std::move(onCompleted)).SetEase(easing);
}

Tween FadeManager::Fade(Color color, float from, float to, float duration, Callback onCompleted) {
    tweener.Kill();
    overlay->color = color.WithAlpha(from);
    overlay->SetEnabled(true);
    // Leaving a level kills every tween, which would leave a flash on the screen.
    tweener = Tweens::Fade(*overlay, to, duration).SetEase(Ease::Linear).Unscaled().SurviveKillAll();
    return tweener.OnComplete(*this, [this, to, onCompleted = std::move(onCompleted)] {
        overlay->SetEnabled(to > 0);
        if (onCompleted) onCompleted();
    });
}

void FadeManager::LoadScene(std::string scene, float interval) {
    tweener.Kill();
    StartRoutine(TransScene(std::move(scene), interval));
}

Routine FadeManager::TransScene(std::string scene, float interval) {
    co_await Finished(Fade(overlay->color, 0, 1, interval, {}).Unscaled(false));
    Scenes& scenes = Use<Scenes>();
    scenes.Load(scenes.IndexOf(scene));
    Fade(overlay->color, 1, 0, interval, {}).Unscaled(false);
}

float FadeManager::FadeAlpha() const {
    return overlay->color.a;
}

bool FadeManager::IsFading() const {
    return overlay->Enabled();
}

}  // namespace Gonflo
