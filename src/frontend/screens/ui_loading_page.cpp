/*
 * Shows a loading bar that fills by the clock and reads no real progress. Start either destroys
 * the page or makes it persistent, listens for scene changes and begins a slow fill. The first
 * change swaps that for a short fill, which is itself sped up, and the second destroys the page.
 * One tween member holds whichever fill is running.
 */
#include "frontend/screens/ui_loading_page.h"

#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "framework/events/game_events.h"
#include "framework/tweens/mb_ui_tweens.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/menu_manager_settings.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float FirstFill = 0.05f;
constexpr float CreepSeconds = 10;
constexpr float FinishSeconds = 2;
constexpr float FinishSpeedUp = 10;
constexpr float SpeedUpSeconds = 0.3f;
constexpr float BarY = 210;
/// Around the bar.
constexpr float TrayMargin = 22;
/// A balloon over the bar takes a breath of air a picture, round and round while the page waits.
constexpr float BalloonSize = 260;
constexpr float BalloonAboveBar = 330;
constexpr float BreathSeconds = 0.8f;
constexpr const char* BalloonFrames[] = {"loading/inflate_0", "loading/inflate_1", "loading/inflate_2",
                                         "loading/inflate_3"};

void AddBalloon(Object& root) {
    auto balloon =
        Kit::Icon(root, "Balloon", BalloonFrames[0], BalloonSize).At(Anchor::Bottom, 0, BarY + BalloonAboveBar);
    auto& breath = balloon.Root().Add<MBTweenSpriteAnimation>();
    breath.targetImage = *balloon;
    for (const char* frame : BalloonFrames) breath.sprites.emplace_back(frame);
    breath.duration = BreathSeconds;
    breath.looping = MBTweenBase::LoopType::Loop;
    breath.ignoreTimeScale = true;
    breath.playOnAwake = true;
}

}  // namespace

UILoadingPage& UILoadingPage::Build(Object& root) {
    Kit::Canvas(root, CanvasOrder::LoadingPage);
    auto& page = root.Add<UILoadingPage>();
    // Clear until it starts and takes its colour from the settings.
    page.background = Kit::Panel(root, "Background", {}, Color::Clear, Box::Round);
    page.fillImage = Kit::ProgressBar(root, "Progress", Tone::Gold).At(Anchor::Bottom, 0, BarY);
    // The tray takes its size from the bar, so the bar has to exist by now: 2 × 22 makes it 44
    // wider and 44 taller.
    page.background->rect.SetPlace(Place::Bottom(0, BarY).Size(page.fillImage->rect.Size() + Vec2(2 * TrayMargin)));
    page.fillImage->fillAmount = FirstFill;
    AddBalloon(root);
    return page;
}

float UILoadingPage::FillAmount() const {
    return fillImage->fillAmount;
}

void UILoadingPage::Setup() {
    background->color = MenuManagerSettings::Instance().loadingPageBackgroundColor;
}

void UILoadingPage::Start() {
    if (!MenuManagerSettings::Instance().useLoadingPage) return object.Destroy();
    Setup();
    // The page acts on the scene changes that follow, so it must outlive the scene it was built
    // in.
    object.MakePersistent();
    Use<Scenes>().activeChanged.Subscribe(*this, [this](int, int) { OnActiveSceneChanged(); });
    tween = Fill(CreepSeconds);
}

void UILoadingPage::OnActiveSceneChanged() {
    // Stops the running fill first, as two fills would both write the bar's amount.
    tween.Kill();
    // The exchange sets the flag and returns its old value: false at the first change, which goes
    // on to the finish, and true at the next.
    if (std::exchange(isFinishing, true)) {
        object.SetActive(false);
        return object.Destroy();
    }

    Log::Info("SCENE ACTIVATION: {}", Use<Scenes>().ActiveName());
    tween = Fill(FinishSeconds)
                .OnStart(*this, [] { Framework::Events().onLoadingPageStartAnim.Raise(); })
                .OnComplete(*this, [] { Framework::Events().onLoadingPageFillAmountImageDone.Raise(); });
    // The speed climbs from 1 to 10 in 0.3 s, which covers about 1.65 s of the 2 s fill, so the
    // bar is full after roughly a third of a second.
    Tweens::Value(*this, 1, FinishSpeedUp, SpeedUpSeconds, [this](float speed) { tween.SetTimeScale(speed); })
        .SetEase(Ease::Linear)
        .Unscaled();
}

// Starts from the amount now shown, so the finishing fill carries on where the creep stopped
// instead of jumping back.
Tween UILoadingPage::Fill(float seconds) {
    return Tweens::Value(*this, FillAmount(), 1, seconds, [this](float amount) { fillImage->fillAmount = amount; })
        .SetEase(Ease::Linear)
        .Unscaled();
}

}  // namespace Gonflo
