/*
 * Holds what the gates have in common: their look with its trigger, and the copying of a balloon
 * that has entered one. The caller writes the text on the returned label, and sets the value of
 * the copy.
 */
#include "gameplay/pieces/gates/gate_look.h"

#include "engine/physics/colliders.h"
#include "engine/ui/layout_check.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float GateHeight = 0.95f;
constexpr Vec2 PostSize{0.3f, 1.25f};
/// Copies lie within this share of the balloon's size from its middle.
constexpr float Scatter = 0.4f;

}  // namespace

WorldText& DressAsGate(Object& root, float width, Color color) {
    root.SetLayer(LayersInt::SURFACE);
    // The trigger is half as high as the strip drawn, so a balloon is visibly inside the gate
    // before it takes effect.
    root.Add<BoxCollider2D>(Vec2(width, GateHeight / 2)).SetTrigger(true);
    root.Add<DisableAfterTransition>();
    // A pill over a gate would hide what it does to a balloon.
    root.Add<LaidOutFace>().what = "the gate";

    const Theme::Tone tone = PieceArt::ToneOf(color);
    PieceArt::AddShape(root, {width, GateHeight},
                       {.fill = {color.WithAlpha(0.75f), tone.top.WithAlpha(0.3f)}, .radius = 0.1f});
    // The posts are centred on the ends of the strip: at a width of 3 they stand at -1.5 and 1.5.
    for (float side : {-1.f, 1.f})
        PieceArt::AddSlab(root, PostSize, tone, PieceArt::PieceOrder + 1)
            .transform.SetLocalPosition2D({side * width / 2, 0});
    // Each post covers half its width of the strip, and the label leaves as much again free beside
    // it. A width of 3 gives a label of 2.4.
    return PieceArt::AddNumber(root, {width - 2 * PostSize.x, 0.8f}, tone.lip, {}, PieceArt::PieceOrder + 4);
}

Balloon& CopyBeside(const Balloon& balloon, std::string name) {
    Balloon& copy = balloon.Clone();
    copy.object.name = std::move(name);
    copy.SetRope(balloon.CurrentRope(), false);
    // A random offset keeps several copies from starting on one point. At a world scale of 2 it is
    // at most 0.8.
    const Vec2 offset = Vec2(balloon.transform.WorldScale()) * Scatter * Random::Shared().InsideUnitCircle();
    copy.transform.SetPosition({balloon.transform.Position2D() + offset, 0});
    return copy;
}

}  // namespace Gonflo
