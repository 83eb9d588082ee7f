#include "frontend/screens/win/level_complete_popup.h"

#include "engine/tween/tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/transitions.h"
#include "gameplay/timed/time_level_counter.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float CheerY = 260;

ParticleSettings Confetti() {
    return {.duration = 0.3f,
            .timeBase = TimeBase::Unscaled,
            .bursts = {{0, 70}, {0.25f, 40}},
            .area = {600, 60},
            .lifetime = {0.9f, 1.4f},
            .speed = {500, 1600},
            .size = {26, 42},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .palette = {Palette::Yellow, Tone::Pink.top, Tone::Green.top, Tone::Blue.top},
            .gravityFactor = 1,
            .gravity = 1400,
            .drag = 2.5f,
            .look = ParticleSettings::Look::Confetti};
}

}  // namespace

LevelCompletePopup& LevelCompletePopup::Build(Object& root) {
    auto& popup = root.Add<LevelCompletePopup>();
    root.Add<Framework::SimpleFadeTransition>();
    Kit::Add<UiParticles>(root, "Confetti", {}, Confetti()).At(Anchor::Center, 0, CheerY);
    Object& cheer = AddUi(root, "Cheer", Place::Center(0, CheerY));
    popup.cheer = cheer;
    Kit::Sunburst(cheer, 1100, Color::White.WithAlpha(0.4f));
    Kit::Ribbon(cheer, "Ribbon", Translate("Well done!"), Tone::Gold).Width(680);
    return popup;
}

void LevelCompletePopup::OnOpening() {
    if (TimeLevelCounter* timer = TimeLevelCounter::Instance()) timer->LevelFinished();
    Kit::PopIn(cheer->transform.object, {.fromScale = 0, .seconds = 0.4f});
}

void LevelCompletePopup::Update() {
    // The frame refuses to close a screen that is still opening.
    if (GetState() != Framework::ScreenState::Opened) return;
    if (std::ranges::none_of(object.GetAllInChildren<UiParticles>(), &UiParticles::IsAlive)) UI_Close();
}

}  // namespace Gonflo
