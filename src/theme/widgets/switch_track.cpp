/*
 * Moves a slide value towards the toggle's state in Update, and derives the track's colours and
 * the knob's place from it in Draw.
 */
#include "theme/widgets/switch_track.h"

#include "engine/render/batch/batch.h"
#include "theme/widgets/slab.h"

using namespace Engine;

namespace Theme {
namespace {

constexpr float SlideSeconds = 0.12f;
/// Shares of the height.
constexpr float RimShare = 0.1f;
constexpr float KnobLipShare = 0.05f;

}  // namespace

void SwitchTrack::Update() {
    // The state counts as 0 or 1, so a full slide takes 0.12 seconds, also while the game is
    // paused.
    slide = MoveTowards(slide, toggle->IsOn(), Time::UnscaledDelta() / SlideSeconds);
}

void SwitchTrack::Draw(Batch& batch) const {
    // A toggle that is not interactable turns grey, but its knob still shows on or off.
    const float lit = toggle->Interactable() ? slide : 0;
    const Tone track{Lerp(Tone::Grey.top, Tone::Green.top, lit), Lerp(Tone::Grey.bottom, Tone::Green.bottom, lit),
                     Lerp(Tone::Grey.lip, Tone::Green.lip, lit)};
    // Darker at the top than at the bottom, which reads as a groove.
    batch.DrawBox(rect.LocalRect(), {{track.bottom, track.top}, BoxStyle::Round});

    const Rect room = Insets(rect.Height() * RimShare).Shrink(rect.LocalRect());
    const float side = room.Size().y;
    const float left = SmoothStep(room.min.x, room.max.x - side, slide);
    const float lip = rect.Height() * KnobLipShare;
    // The area reaches below the room by the lip, which DrawSlab takes off again, so the face
    // stays a circle.
    DrawSlab(batch, {{left, room.min.y - lip}, {left + side, room.max.y}}, {Color::White, Palette::Lilac, track.lip},
             {.radius = side / 2, .lip = lip, .glossy = false});
}

}  // namespace Theme
