/*
 * Builds four confetti cannons on a canvas with its own sorting order and fires them in two waves.
 * Show first turns everything off, deals the shuffled palettes to the cannons, then activates the
 * root and starts Fire. Fire switches on the bottom pair and, after a pause in real time, the side
 * pair.
 */
#include "frontend/widgets/ui_confettis.h"

#include "engine/ui/ui.h"
#include "framework/utility/random/qz_random.h"
#include "frontend/canvas_order.h"
#include "theme/palette.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float SideDelaySeconds = 0.5f;
/// One unit of the level's world is about this many of the canvas.
constexpr float CanvasUnitsPerWorldUnit = 150;

// The slowest pieces leave at 0.45 of `speed`: a cannon of 5200 shoots between 2340 and 5200.
UiParticles& AddCannon(Object& root, std::string name, Place place, float direction, float speed) {
    ParticleSettings confetti;
    confetti.timeBase = TimeBase::Unscaled;
    confetti.bursts = {{0, 26}, {0.15f, 14}};
    confetti.direction = direction;
    confetti.spread = 44;
    confetti.speed = {speed * 0.45f, speed};
    confetti.lifetime = {2.4f, 3.4f};
    confetti.size = {22, 34};
    confetti.rotation = {0, 360};
    confetti.spin = {-320, 320};
    // The other lengths here are in canvas units, so gravity has to be brought to the same scale.
    confetti.gravity *= CanvasUnitsPerWorldUnit;
    confetti.gravityFactor = 0.75f;
    confetti.drag = 2.2f;
    confetti.look = ParticleSettings::Look::Confetti;
    return AddUi<UiParticles>(root, std::move(name), place, confetti);
}

}  // namespace

UIConfettis& UIConfettis::Build(Object& root) {
    root.Add<Canvas>().OverrideSorting(CanvasOrder::Confetti);
    auto& confetti = root.Add<UIConfettis>();
    confetti.palettes = {{Palette::Yellow, Tone::Pink.top, Tone::Blue.top},
                         {Tone::Green.top, Palette::Yellow, Palette::Pink},
                         {Tone::Blue.top, Tone::Green.top, Tone::Purple.top}};
    // The angles mirror each other about 90: 72 is 18 below it, 108 is 18 above.
    confetti.bottomParticles = {AddCannon(root, "BottomLeft", Place::BottomLeft(), 72, 5200),
                                AddCannon(root, "BottomRight", Place::BottomRight(), 108, 5200)};
    confetti.sideParticles = {AddCannon(root, "Left", Place::Left(0, 300), 55, 2400),
                              AddCannon(root, "Right", Place::Right(0, 300), 125, 2400)};
    confetti.Hide();
    return confetti;
}

void UIConfettis::Show() {
    Hide();
    QZRandom::Shuffle(palettes);
    std::size_t dealt = 0;
    for (UiParticles* cannon : object.GetAllInChildren<UiParticles>(Search::IncludeInactive)) {
        // Three palettes for four cannons give the indices 0, 1, 2, 0, so the last cannon shares
        // the first one's colours.
        cannon->settings.palette = palettes[dealt++ % palettes.size()];
        // A cannon left on would fire as soon as the root is activated, ahead of its turn in Fire.
        cannon->object.SetActive(false);
    }
    object.SetActive(true);
    StartRoutine(Fire());
}

Routine UIConfettis::Fire() {
    for (UiParticles* cannon : bottomParticles) cannon->object.SetActive(true);
    if (!spawnLeftRight) co_return;
    co_await RealSeconds(SideDelaySeconds);
    for (UiParticles* cannon : sideParticles) cannon->object.SetActive(true);
}

}  // namespace Gonflo
