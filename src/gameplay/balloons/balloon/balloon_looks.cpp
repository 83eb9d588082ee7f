/*
 * Sets how a balloon looks: material, outline, mesh, number, depth and connection bounces. Changes
 * to one balloon's colour or outline go to its renderer's own material, while UpdateMaterial hands
 * one shared material to all its renderers. ResetLooks undoes the lot, so that a reused balloon
 * shows nothing of its last life.
 */
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/mesh/primitives.h"
#include "engine/text/world_text.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/flow/manager/game_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr Color DeselectOutlineColor{0.7f, 0.68f, 0.69f};
/// Remote configuration chooses one. The first draws none.
constexpr std::array SelectOutlineColors{Color::Clear, Theme::Palette::Ink, Color::White, Theme::Palette::Yellow};
constexpr float OutlineWidth = 0.04f;

constexpr Vec3 TextParentPos{0};
/// Above the finger.
constexpr Vec3 TextParentPosUp{0, 0.33f, 0};
constexpr float TextParentSpeed = 1.5f;

void Outline(Renderer& renderer, Color color) {
    Material& own = renderer.OwnMaterial();
    own.SetColor(Property::OutlineColor, color);
    own.SetFloat(Property::OutlineWidth, OutlineWidth);
}

bool ShowsConnections() {
    return ABTestHandlerSO::Instance().juiciness.add_juiciness2;
}

}  // namespace

void Balloon::UpdateMaterial(MaterialPtr newMat) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetMaterial(newMat);
    if (getColorFromMaterial) color = newMat->GetColor();
}

void Balloon::UpdateMesh(MeshPtr newMesh) {
    // The name is read before the move, which leaves newMesh empty. The mesh must not be null.
    skinName = newMesh->name;
    renderers.front()->mesh = std::move(newMesh);
}

void Balloon::SelectMaterial() {
    // The final skin goes on before the outline, which is written to whatever material is worn at
    // that moment.
    if (finalMat) renderers.front()->SetMaterial(finalMat);
    SetTextAlpha(1);
    const int type = ABTestHandlerSO::Instance().ballSelect.selectOutlineType;
    // A type outside the list falls back to the first entry: 4 picks Clear, whose alpha of 0 skips
    // the outline.
    const Color outline = SelectOutlineColors[type >= 0 && type < std::ssize(SelectOutlineColors) ? type : 0];
    if (outline.a > 0) Outline(*renderers.front(), outline);
}

void Balloon::DeselectMaterial() {
    SetTextAlpha(ABTestHandlerSO::Instance().ballSelect.deselectTextAlpha);
    Outline(*renderers.front(), DeselectOutlineColor);
}

void Balloon::Paint(Color paint) {
    Material& own = renderers.front()->OwnMaterial();
    own.SetColor(paint);
    if (!own.HasProperty(Property::OverTopColor)) return;
    const Color opaque = paint.WithAlpha(1);
    // Both ends get the same opaque colour, which evens out the gradient but keeps its two lines
    // where they were.
    own.SetGradient(own.GetFloat(Property::BottomLine), opaque, own.GetFloat(Property::TopLine), opaque);
}

void Balloon::SetText(int value) {
    text->SetText(std::to_string(value));
}

void Balloon::SetTextAlpha(float alpha) {
    text->alpha = alpha;
}

void Balloon::FadeTextOut(float seconds) {
    Tweens::Value(*text, text->alpha, 0, seconds, [&number = *text](float alpha) { number.alpha = alpha; });
}

void Balloon::DisableText() {
    text->object.SetActive(false);
}

void Balloon::MoveText() {
    if (!ABTestHandlerSO::Instance().ballText.FingerArea) return;
    Transform& holder = textParent->transform;
    // Turning the balloon and the holder upright keeps the raised number above the finger, not off
    // to one side.
    if (isInflating) {
        transform.SetEulerAngles(Vec3(0));
        holder.SetEulerAngles(Vec3(0));
    }
    const Vec3 target = isInflating ? TextParentPosUp : TextParentPos;
    // Needs a call every frame. At 1.5 units a second the full lift of 0.33 takes 0.22 seconds.
    if (holder.LocalPosition() != target)
        holder.SetLocalPosition(MoveTowards(holder.LocalPosition(), target, TextParentSpeed * Time::Delta()));
}

void Balloon::DisableChild() {
    child->SetActive(false);
}

void Balloon::EnableChild() {
    child->SetActive(true);
}

void Balloon::SetChildScale(Vec3 scale) {
    child->transform.SetLocalScale(scale);
}

void Balloon::Flatten(float scale, float start) {
    // The root's scale multiplies this one, so the depth seen is min(scale, 1) * 2 * start: it
    // grows with the balloon up to scale 1 and then stays put. Scale 2 with start 0.25 gives z =
    // 0.25, a depth of 0.5. The scale must not be zero.
    SetChildScale({1, 1, std::min(scale, 1.f) * 2 * start / scale});
}

void Balloon::NewBalloonConnectedEffect() {
    if (ShowsConnections() && hasTouchedTheRope) bounce->Play(BalloonClips::ConnectBounce);
}

void Balloon::BalloonNotConnectedEffect() {
    if (ShowsConnections() && !hasTouchedTheRope && !isInflating && !GameManager::Instance()->InTransition())
        bounce->Play(BalloonClips::NotConnectBounce);
}

void Balloon::ResetLooks() {
    EnableChild();
    // A running clip writes to the same transform that is reset below, so it is stopped first.
    bounce->Stop();
    for (Transform* part : {&child->transform, &bounce->transform}) {
        part->SetLocalPosition(Vec3(0));
        part->SetLocalScale(1);
    }
    textParent->transform.SetLocalPosition(TextParentPos);
    text->object.SetActive(true);
    // A fade still running would go on lowering the alpha that the next line restores.
    Tweens::Kill(*text);
    SetTextAlpha(1);
    shownValue = -1;
    if (trail) trail->SetActive(false);

    // Otherwise SelectMaterial would dress the next balloon in the old skin.
    finalMat = nullptr;
    renderers.front()->overrides.Clear();
    renderers.front()->castShadows = true;
    UpdateMesh(Primitives::Sphere());
    UpdateMaterial(GlobalVariables::Instance().balloonMaterials.at(0));
}

}  // namespace Gonflo
