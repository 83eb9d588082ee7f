/*
 * Builds a ball out of two nested objects and later changes it through the `skin` that `Build`
 * stored. The outer one holds the diameter and the inner one the mesh and the animator, so a scale
 * set on the inner one is a share of the ball's size. `BallExplode` stands apart: it reads a
 * place, a size and a colour, and leaves both arguments unchanged.
 */
#include "minigames/base/ball_look.h"

#include "engine/render/render.h"
#include "engine/text/world_text.h"
#include "engine/tween/animator.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon/balloon_clips.h"
#include "gameplay/balloons/effects/pop_effects.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/obstacles/piece_art.h"

using namespace Engine;

namespace Gonflo {
namespace {

// Lower than the skin's order, so that the ball is drawn over its own streak.
constexpr int TrailOrder = 200;
constexpr int SkinOrder = 210;
/// Any deeper and it would reach into the backdrop.
constexpr float MostDepth = 0.7f;
constexpr Color DeselectOutlineColor{0.7f, 0.68f, 0.69f};
constexpr Vec2 NumberBox{0.8f, 0.6f};
constexpr float TrailSeconds = 0.15f;
constexpr float TrailAlpha = 0.45f;
constexpr float PaintAlpha = 0.75f;

}  // namespace

BallLook BallLook::Build(Object& root, MaterialPtr material, float diameter) {
    Object& child = root.AddChild("Child");
    // Depth alone is capped: a diameter of 1 gives {1, 1, 0.7}, while 0.5 stays an even sphere.
    child.transform.SetLocalScale({diameter, diameter, std::min(diameter, MostDepth)});
    Object& ball = child.AddChild("Skin");
    const BallLook look{ball.Add<MeshRenderer>(Primitives::Sphere(), std::move(material)), ball.Add<Animator>()};
    look.skin->sortingOrder = SkinOrder;
    BalloonClips::AddAll(*look.bounce);
    return look;
}

WorldText& BallLook::AddNumber() const {
    WorldText& number = PieceArt::AddNumber(skin->object, NumberBox, Theme::Palette::Ink);
    number.lift = 0.51f;
    return number;
}

// The colour is read once, here, so a later `UpdateMaterial` leaves the streak as it was. Its end
// keeps the hue and loses only the alpha, so it fades without a shift in colour.
TrailRenderer& BallLook::AddTrail(float width) const {
    const Color color = skin->MaterialColor();
    auto& trail = skin->object.Add<TrailRenderer>();
    trail.sortingOrder = TrailOrder;
    trail.seconds = TrailSeconds;
    trail.style = {
        .startWidth = width, .endWidth = 0, .startColor = color.WithAlpha(TrailAlpha), .endColor = color.WithAlpha(0)};
    return trail;
}

void BallLook::SetChildScale(Vec3 scale) const {
    skin->transform.SetLocalScale(scale);
}

// A number or a trail sits on the same object as the mesh or below it, and so vanishes with it.
// The root stays active.
void BallLook::DisableChild() const {
    skin->object.SetActive(false);
}

void BallLook::EnableChild() const {
    skin->object.SetActive(true);
}

void BallLook::UpdateMaterial(MaterialPtr newMat) const {
    skin->SetMaterial(std::move(newMat));
}

void BallLook::DeselectMaterial() const {
    skin->OwnMaterial().SetColor(Property::OutlineColor, DeselectOutlineColor);
}

void BallExplode(const Transform& ball, const MeshRenderer& skin) {
    const Vec3 position = ball.Position();
    const Color paint = PopEffects::ColorAt(*skin.SharedMaterial(), position.y).WithAlpha(PaintAlpha);
    HapticHelper::MediumImpact();
    // The size is the transform's own local scale. A root at scale 1 gives 1 whatever diameter
    // `Build` was given, because that sits on "Child".
    PopEffects::Splatter(position, ball.LocalScale().x, paint);
    QZPoolManager::Instance().SpawnSplash(position, paint);
}

}  // namespace Gonflo
