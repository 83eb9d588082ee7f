#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "framework/utility/singleton_mb.h"

namespace Gonflo {

class MBTweenFOV;
class MBTweenMaterialColor;

/// The camera rig of the level scene, which the game manager moves and scales from room to room. It also holds the
/// materials that colour balloons by their height on the screen.
class MainCameraParent : public Framework::SingletonMB<MainCameraParent> {
public:
    /// Room i blends from colour i at its floor to colour i + 1 at its rope; the list repeats.
    std::vector<Engine::Color> gradientColors;
    Engine::MaterialPtr gradientMaterialV0, gradientMaterialV1, gradientMaterialV2;
    /// For the balloon under the finger.
    Engine::MaterialPtr transparentGradientMaterial;
    Engine::MaterialPtr feverGradientMaterial;
    Engine::MaterialPtr bombGradientMaterial;
    Engine::Ref<Engine::Object> topGradient, bottomGradient;
    Engine::Ref<Engine::Camera> mainCamera;
    /// Narrows the camera's angle once, as the win is told.
    Engine::Ref<MBTweenFOV> winZoom;

    static MainCameraParent& Build(Engine::Object& root);

    /// Where a height in the room that the camera rests on shows, in pixels from the bottom of the screen: the rig then
    /// stands at the room's origin, at its scale. The same for every room, and not changed by the travels in between.
    float RestingScreenY(float roomY) const;

    /// The one of the three variants that the cohort uses.
    const Engine::MaterialPtr& GradientMaterial() const;

    /// Blends the gradient to the colours of that room.
    void FadeGradientTo(int roomIndex, float seconds);
    /// Runs through the colours from that room's on, until the scene is left.
    void FadeGradientEnding(int roomIndex);
    /// Closes in on what the camera looks at, behind the panels of a won level. From then on the angle is the
    /// zoom's, and no longer widens for a narrow screen.
    void ZoomOnWin();

private:
    void Start() override;
    void LateUpdate() override;
    void FadeMaterial(const Engine::MaterialPtr& material, int roomIndex, float seconds);
    /// The tween of one colour of one material, made on first use.
    MBTweenMaterialColor& ColorTween(const Engine::MaterialPtr& material, std::string_view property);
};

}  // namespace Gonflo
