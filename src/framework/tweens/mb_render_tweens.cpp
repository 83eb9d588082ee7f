/*
 * Turns a tween's factor into a blended colour, number or angle and writes it to materials,
 * renderer overrides or a camera. The start and end values stay fixed during a run, so each step
 * depends on the factor alone and not on the step before.
 */
#include "framework/tweens/mb_render_tweens.h"

#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/ui/graphics/graphic.h"

using namespace Engine;

namespace Gonflo {

void MBTweenColor::Awake() {
    MBTweenBase::Awake();
    // Looked up once, on waking, so a target assigned later is not picked up. Either part may be
    // absent.
    uiGraphicElement = target->Get<Graphic>();
    if (const auto* renderer = target->Get<MeshRenderer>()) materials = renderer->SharedMaterials();
}

void MBTweenColor::UpdateTweenWithFactor(float factor) {
    const Color color = Lerp(startColor, endColor, factor);
    if (uiGraphicElement) uiGraphicElement->color = color;
    for (const MaterialPtr& material : materials)
        if (material) material->SetColor(color);
}

void MBTweenMaterialColor::UpdateTweenWithFactor(float factor) {
    for (const MaterialPtr& material : materials)
        material->SetColor(colorShaderName, Lerp(startColor, endColor, factor));
}

void MBTweenShaderColor::UpdateTweenWithFactor(float factor) {
    for (const Ref<Renderer>& renderer : renderers)
        renderer->overrides.SetColor(propertyName, Lerp(startColor, endColor, factor));
}

void MBTweenShaderFloat::UpdateTweenWithFactor(float factor) {
    for (const Ref<Renderer>& renderer : renderers)
        renderer->overrides.SetFloat(propertyName, Lerp(startParam, endParam, factor));
}

MBTweenFOV& MBTweenFOV::ChangeFOVTo(Object& target, float fov, float duration) {
    auto& tween = target.GetOrAdd<MBTweenFOV>();
    tween.target = target;
    // Starting from the present angle avoids a jump: if a tween from 60 to 40 is redirected to 80
    // at 50, it goes on from 50.
    tween.startFOV = target.Require<Camera>().fieldOfView;
    tween.endFOV = fov;
    tween.SetEndState(0, duration);
    return tween;
}

void MBTweenFOV::UpdateTweenWithFactor(float factor) {
    target->Require<Camera>().fieldOfView = Lerp(startFOV, endFOV, factor);
}

}  // namespace Gonflo
