/*
 * Draws a glow and a turning dashed ring about a balloon for as long as it inflates. Build makes
 * both renderers, and OnEnable hides them and starts Follow, which waits a frame, shows them and
 * then calls Pose once a frame. When inflation ends the glow goes at once, while the ring widens
 * and fades over a quarter of a second.
 */
#include "gameplay/balloons/balloon/balloon_halo.h"

#include "engine/render/flat/line_renderer.h"
#include "engine/render/flat/shape_renderer.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/ease.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/effects/pop_effects.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int Points = 64;
constexpr int Dashes = 30;
constexpr int SortingOrder = 205;
/// In world units, whatever the balloon's size.
constexpr float Width = 0.07f;
constexpr float Gap = 0.14f;
constexpr float RippleGap = 0.6f;
constexpr float RippleSeconds = 0.25f;
constexpr float GlowAlpha = 0.6f;
constexpr float DegreesPerSecond = -35;

}  // namespace

BalloonHalo& BalloonHalo::Build(Object& root, Balloon& balloon) {
    BalloonHalo& halo = root.Add<BalloonHalo>();
    halo.balloon = balloon;
    halo.glow = root.Add<ShapeRenderer>(Vec2(1), BoxStyle{.radius = BoxStyle::Round});
    halo.glow->sortingOrder = SortingOrder;
    halo.line = root.AddChild("Ring").Add<LineRenderer>();
    halo.line->loop = true;
    halo.line->sortingOrder = SortingOrder;
    halo.line->style.SetWidth(Width);
    halo.line->style.roundEnds = false;
    // The circle is one unit across, so the scale that Pose sets is enough to size it.
    for (int i = 0; i < Points; ++i) halo.line->points.emplace_back(DirectionAt(360.f * i / Points) / 2.f, 0);
    return halo;
}

void BalloonHalo::OnEnable() {
    line->SetEnabled(false);
    glow->SetEnabled(false);
    StartRoutine(Follow());
}

Routine BalloonHalo::Follow() {
    // Only now has whoever spawned the balloon said whether it inflates.
    co_await NextFrame();
    // A balloon that does not inflate keeps both parts hidden until the halo is enabled again.
    if (!balloon->isInflating) co_return;

    line->SetEnabled(true);
    // A disc would fill in the outline of any other shape.
    glow->SetEnabled(balloon->renderers.front()->mesh->isBall);
    while (balloon->isInflating) {
        Pose(Gap, 1);
        const Material& skin = *balloon->renderers.front()->SharedMaterial();
        glow->color = PopEffects::ColorAt(skin, transform.Position().y).WithAlpha(GlowAlpha);
        co_await NextFrame();
    }
    glow->SetEnabled(false);
    for (float t = 0; t < 1; t += Time::Delta() / RippleSeconds) {
        Pose(Lerp(Gap, RippleGap, Eased(Ease::OutQuad, t)), 1 - t);
        co_await NextFrame();
    }
    line->SetEnabled(false);
}

void BalloonHalo::Pose(float gap, float alpha) {
    const float diameter = balloon->Scale() + 2 * gap;
    // The halo hangs under the balloon and inherits its scale, which the division cancels. At
    // scale 2 with a gap of 0.14 the ring is 2.28 across, and its local scale is 1.14.
    line->transform.SetLocalScale(diameter / balloon->Scale());
    line->transform.Rotate({0, 0, DegreesPerSecond * Time::Delta()});
    // Dash and gap shares add up to one period, so 30 whole dashes close the circle without a seam
    // at whatever size.
    const float period = Pi * diameter / Dashes;
    line->style.dashLength = 0.55f * period;
    line->style.gapLength = 0.45f * period;
    line->style.SetColor(Color::White.WithAlpha(alpha));
}

}  // namespace Gonflo
