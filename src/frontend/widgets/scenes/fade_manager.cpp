/*
 * Tints the whole screen through one overlay box, whose colour alpha is the opacity and whose
 * enabled flag tells whether a fade is under way or the screen is covered. The public fades and
 * the scene change all go through Fade, which holds the single running tween. Callers then adjust
 * the returned tween's delay, ease or clock. Build makes the overlay and the debug panel, and
 * Update shows that panel only while debug mode is on and the overlay is off.
 */
#include "frontend/widgets/scenes/fade_manager.h"

#include "engine/core/scenes.h"
#include "engine/ui/ui_tweens.h"
#include "frontend/canvas_order.h"
#include "publisher/publisher.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// In canvas units: twice the pixels of a screen 540 wide.
constexpr float DebugMargin = 20;
constexpr float DebugWidth = 600;
constexpr float DebugLine = 84;
constexpr float DebugTitleHeight = 100;
constexpr float DebugTextSize = 30;
constexpr Vec2 DebugButton{230, 76};
constexpr float DebugSceneSeconds = 1;
/// That of the publisher's debug panel, over which it comes, being made later.
constexpr int DebugCanvasOrder = 30001;

}  // namespace

FadeManager& FadeManager::Build(Object& root) {
    Kit::Canvas(root, CanvasOrder::Fade);
    auto& fader = root.Add<FadeManager>();
    fader.overlay = AddUi<Box>(root, "Overlay", {}, Color::Clear);
    fader.overlay->SetEnabled(false);
    fader.BuildDebugPanel();
    return fader;
}

void FadeManager::BuildDebugPanel() {
    const TextStyle style = Type::Plain(DebugTextSize, Color::White).Aligned(TextAlign::Left);
    // One name gives 84 + 100 = 184; each further name adds a row of 84.
    const float height = std::size(DebugSceneNames) * DebugLine + DebugTitleHeight;
    // Below the testers' panel, which it must not hide, and over its dim.
    auto box = Kit::Panel(object, "FadeDebug", {DebugWidth, height}, Palette::Ink.WithAlpha(0.85f), 12)
                   .At(Anchor::BottomLeft, DebugMargin + DebugWidth / 2, DebugMargin + height / 2);
    box->Blocking();
    debugPanel = box.Root();
    Canvas& over = debugPanel->Add<Canvas>(DebugCanvasOrder);
    over.overrideSorting = true;
    Kit::Text(box, "Title", "Fade Manager(Debug Mode)", style.Colored(Palette::Yellow))
        .Placed(Place::TopBar(40).Inset({20, 0, 20, 0}).Offset(0, -8));
    currentScene = Kit::Text(box, "Current", "", style).Placed(Place::TopBar(40).Inset({20, 0, 20, 0}).Offset(0, -50));
    float y = DebugTitleHeight;
    for (const char* name : DebugSceneNames) {
        Kit::Button(box, "LoadLevel", "Load Level", Tone::Blue)
            .Placed(Place::TopLeft(20 + DebugButton.x / 2, -y - DebugButton.y / 2).Size(DebugButton))
            .OnClick(*this, [this, name] { LoadScene(name, DebugSceneSeconds); });
        // The button ends at 20 + 230 = 250, so the name takes the remaining 350, centred at 250 +
        // 175 = 425.
        Kit::Text(box, "Scene", name, style)
            .Placed(Place::TopLeft(0, -y - DebugButton.y / 2)
                        .Size(DebugWidth - 250, DebugLine)
                        .Offset(250 + (DebugWidth - 250) / 2, 0));
        y += DebugLine;
    }
    debugPanel->SetActive(false);
}

void FadeManager::Awake() {
    object.MakePersistent();
    Publisher::Instance().debugPanelToggled.Subscribe(*this, [this](bool shown) { DebugMode = shown; });
}

void FadeManager::Update() {
    // A completed fade-in leaves the overlay on, so the panel stays hidden until the screen is
    // uncovered.
    const bool shows = DebugMode && !IsFading();
    if (shows) currentScene->SetText("Current Scene : " + Use<Scenes>().ActiveName());
    if (debugPanel->ActiveSelf() != shows) debugPanel->SetActive(shows);
}

void FadeManager::DOFadeIn(Color color, float duration, float delay, Callback onCompleted) {
    Fade(color, 0, 1, duration, std::move(onCompleted)).SetDelay(delay);
}

void FadeManager::DOFadeOut(Color color, float duration, float delay, Callback onCompleted) {
    // The alpha is read before Fade overwrites the overlay, so cutting in on a fade-in at 0.4 goes
    // on from 0.4 without a jump.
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
        // A fade to 0 switches the overlay off and one to 1 leaves it on. This comes before the
        // callback, so that a new fade started there does not have its overlay switched off again.
        overlay->SetEnabled(to > 0);
        if (onCompleted) onCompleted();
    });
}

void FadeManager::LoadScene(std::string scene, float interval) {
    tweener.Kill();
    StartRoutine(TransScene(std::move(scene), interval));
}

Routine FadeManager::TransScene(std::string scene, float interval) {
    // Game time replaces the real time that Fade sets. Waiting for the end keeps the old scene
    // from being swapped while it can still be seen.
    co_await Finished(Fade(overlay->color, 0, 1, interval, {}).Unscaled(false));
    Scenes& scenes = Use<Scenes>();
    // The debug panel's names are not the game's: such a one only fades.
    if (const int index = scenes.IndexOf(scene); index != Scenes::None)
        scenes.Load(index);
    else
        Log::Warning("FadeManager: there is no scene {}", scene);
    // Runs for an unknown name too, or the screen would stay covered. Nothing waits for it: Fade's
    // own completion switches the overlay off.
    Fade(overlay->color, 1, 0, interval, {}).Unscaled(false);
}

float FadeManager::FadeAlpha() const {
    return overlay->color.a;
}

bool FadeManager::IsFading() const {
    return overlay->Enabled();
}

}  // namespace Gonflo
