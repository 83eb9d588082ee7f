/*
 * Paints the bubble and its tail twice, first lowered in the lip's colour and then in place in the
 * paper's, so that both share one lip.
 */
#include "theme/widgets/speech_bubble.h"

#include "engine/render/batch/batch.h"
#include "theme/palette.h"

using namespace Engine;

namespace Theme {
namespace {

constexpr float Radius = 48;
constexpr float Lip = 10;
/// The tail is half of a square that stands on its corner.
constexpr float TailSide = 56;
constexpr float TailRadius = 9;

}  // namespace

void SpeechBubble::Draw(Batch& batch) const {
    const Mat4 base = batch.GetTransform();
    const Rect area = rect.LocalRect();
    // The lowered pass has to come first, or its tail would cover the paper. Within a pass both
    // shapes have one colour, which hides the seam.
    for (const auto& [drop, paint] : {std::pair{Vec2(0, Lip), Tone::Paper.lip}, {Vec2(0), Tone::Paper.top}}) {
        batch.DrawBox({area.min - drop, area.max - drop}, {paint, Radius});
        const Vec2 root = area.min + area.Size() * tail - drop;
        batch.SetTransform(base * TRS({root, 0}, Euler(0, 0, 45), Vec3(1)));
        batch.DrawBox(Rect::Around({}, Vec2(TailSide)), {paint, TailRadius});
        batch.SetTransform(base);
    }
}

}  // namespace Theme
