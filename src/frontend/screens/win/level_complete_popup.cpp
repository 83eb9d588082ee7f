#include "frontend/screens/win/level_complete_popup.h"

#include <array>

#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/transitions.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "gameplay/timed/time_level_counter.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float CheerY = 260;
/// Where the cheer may stand, from the middle of the screen, the first preferred: clear of the chest and of what the
/// room shows, as the balloons drain into the chest.
constexpr std::array<float, 6> CheerHeights = {CheerY, 0, -260, 520, -520, -760};
constexpr Vec2 RibbonSize{680, 170};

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
    popup.confetti = Kit::Add<UiParticles>(root, "Confetti", {}, Confetti()).At(Anchor::Center, 0, CheerY).Root();
    Object& cheer = AddUi(root, "Cheer", Place::Center(0, CheerY));
    popup.cheer = cheer;
    // A passing cheer over the room, as the balloons rise through it into the chest; it keeps clear of the chest
    // itself and of the padlocks.
    cheer.Add<DeclaredOverlap>().overTheScene = true;
    Kit::Sunburst(cheer, 1100, Color::White.WithAlpha(0.4f));
    Kit::Ribbon(cheer, "Ribbon", Translate("Well done!"), Tone::Gold).Width(680);
    return popup;
}

void LevelCompletePopup::OnOpening() {
    if (TimeLevelCounter* timer = TimeLevelCounter::Instance()) timer->LevelFinished();
    Place();
    Kit::PopIn(cheer->transform.object, {.fromScale = 0, .seconds = 0.4f});
}

void LevelCompletePopup::Place() {
    const std::vector<Rect> taken = ClearOfTheScene::Taken(false, true, 0);
    const float y = ClearOfTheScene::FirstClearHeight(RectOf(object), CheerHeights, RibbonSize, taken).value_or(CheerY);
    RectOf(*cheer).SetAnchoredPosition({0, y});
    RectOf(*confetti).SetAnchoredPosition({0, y});
}

void LevelCompletePopup::LateUpdate() {
    // The camera still moves to show the chest: what comes under the cheer sends it elsewhere.
    const RectTransform& own = RectOf(*cheer);
    const Rect ribbon = own.LocalToScreen(Rect::Around(own.LocalRect().Center(), RibbonSize));
    const std::vector<Rect> taken = ClearOfTheScene::Taken(false, true, 0);
    if (std::ranges::any_of(taken, [&](const Rect& other) { return other.Overlaps(ribbon); })) Place();
}

void LevelCompletePopup::Update() {
    // The frame refuses to close a screen that is still opening.
    if (GetState() != Framework::ScreenState::Opened) return;
    if (std::ranges::none_of(object.GetAllInChildren<UiParticles>(), &UiParticles::IsAlive)) UI_Close();
}

}  // namespace Gonflo
