/*
 * Builds and draws the upright gauge: a fill whose height, colour and opacity all follow one
 * share. Follow eases the shown share towards its target and Empty sets it to 0 at once, and both
 * go through Show, which keeps the three in step. The markers are placed inside the same rimmed
 * area as the fill, so equal shares meet at equal heights.
 */
#include "gameplay/balloons/modes/mode_gauge.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "theme/kit.h"
#include "theme/widgets/slab.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float Rim = 7;
constexpr float TrackOutline = 4;
constexpr float MarkerSize = 74;
constexpr float FollowRate = 10;
/// The share at which the gauge has faded in.
constexpr float FullyShownFrom = 0.12f;
constexpr float ShakeDegrees = 20;

const Gradient FillColors{{{0, Tone::Green.top}, {0.5f, Palette::Yellow}, {1, Palette::Orange}}};

}  // namespace

ModeGauge& ModeGauge::Build(Object& root, std::string_view feverIcon, std::string_view bombIcon) {
    ModeGauge& gauge = root.Add<ModeGauge>();
    gauge.progressCanvas = root.Add<CanvasGroup>();
    // A white rim keeps the dark track apart from the sky and the room behind it.
    Kit::Panel(root, "Outline", {}, Color::White.WithAlpha(0.85f), Box::Round).Fill(-TrackOutline);
    Kit::Panel(root, "Track", {}, Palette::Shade, Box::Round).Fill();
    Object& inside = Kit::Group(root, "Inside").Fill(Rim);
    gauge.progressFill = Kit::Plate(inside, "Fill", {}, Tone::Green);
    gauge.progressFill->lip = 0;
    gauge.bombMarker = Kit::Icon(inside, "BombMarker", bombIcon, MarkerSize).Root();
    gauge.feverMarker = Kit::Icon(inside, "FeverMarker", feverIcon, MarkerSize).Root();
    // Needs the canvas group and the fill set above, since Show writes to both.
    gauge.Empty();
    return gauge;
}

void ModeGauge::Place(Object& marker, float share) {
    RectOf(marker).SetPlace(Engine::Place::At({0.5f, share}, 0, 0).Size(MarkerSize, MarkerSize));
}

void ModeGauge::Shake(Object& marker) {
    // The controller asks for this in every frame while a mode is within reach, so without the
    // test new shakes would pile up on the running one.
    if (!Tweens::IsTweening(marker)) Tweens::PunchRotation(marker.transform, {0, 0, ShakeDegrees}, 0.5f, 20);
}

void ModeGauge::Follow(float share) {
    // Moves by a part of the distance left: at 0.016 s a frame that is 0.16, so from 0.2 towards
    // 0.7 it reaches 0.28.
    Show(Lerp(shown, share, FollowRate * Time::Delta()));
}

void ModeGauge::Show(float share) {
    shown = share;
    Engine::Place fill = Engine::Place::Fill();
    // The top anchor is the share itself, so 0.3 fills the lower 30% of the area.
    fill.anchorMax.y = share;
    progressFill->rect.SetPlace(fill);
    // Below its own width the slab would lose its round ends.
    progressFill->object.SetActive(share > 0);
    const Color color = FillColors.Evaluate(share);
    progressFill->tone = {Lerp(color, Color::White, 0.4f), color, Lerp(color, Palette::Ink, 0.35f)};
    // The fade runs from 0.01 to 0.12, so a share of 0.065 is half visible.
    progressCanvas->alpha = InverseLerp(0.01f, FullyShownFrom, share);
}

}  // namespace Gonflo
