/*
 * Builds the level's camera and gradient materials, then keeps both in step with the screen and
 * the moving rig. Build creates everything, Start picks the camera's place, and LateUpdate refits
 * the angle and passes the marker heights to the materials each frame. The state of winZoom
 * decides who owns the camera's angle: LateUpdate until ZoomOnWin is called, the tween from then
 * on. The fades change only material colours, through tweens that ColorTween finds again or adds
 * to this object.
 */
#include "gameplay/flow/room/main_camera_parent.h"

#include "engine/tween/tweens.h"
#include "framework/tweens/mb_render_tweens.h"
#include "framework/utility/scene/s_util.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/materials.h"
#include "theme/palette.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float FieldOfView = 38;
constexpr Vec3 PlaceOverBanner{0, 0.1f, -33};
constexpr Vec3 PlaceWithoutBanner{0, 0.65f, -30};
/// Half of the width that must stay in view: the room, its walls and a sliver of sky.
constexpr float LeastHalfWidth = 5;

/// What the balloons reached fills more of the view behind the panels of the win.
constexpr float WinZoomShare = 0.85f;
constexpr float WinZoomSeconds = 0.8f;

constexpr float GradientBottomY = -3.5f;
constexpr float GradientTopY = 4.5f;
constexpr float InflatingOpacity = 0.72f;
constexpr float CycleStepSeconds = 0.5f;

MaterialPtr Graded(MaterialPtr material, std::string name, Color bottom, Color top) {
    material->name = std::move(name);
    material->SetGradient(GradientBottomY, bottom, GradientTopY, top);
    return material;
}

Object& AddMarker(Object& rig, std::string name, float y) {
    Object& marker = rig.AddChild(std::move(name));
    marker.transform.SetLocalPosition({0, y, 0});
    return marker;
}

bool LeavesRoomForBanner() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    return hub.showBannerLogic.SHOW_BANNER() ||
           (GlobalVariables::Instance().IsMiniGameMode() && hub.hideBannerInGameOnly.ACTIVATED());
}

}  // namespace

MainCameraParent& MainCameraParent::Build(Object& root) {
    MainCameraParent& rig = root.Add<MainCameraParent>();
    rig.gradientColors = {Color::Hex(0xffc93c), Palette::Pink, Color::Hex(0x8a5cf6), Color::Hex(0x22a8f2),
                          Color::Hex(0x3fcf62)};
    const Color bottom = rig.gradientColors[0];
    const Color top = rig.gradientColors[1];
    rig.gradientMaterialV0 = Graded(Materials::Glossy(Color::White), "GradientV0", bottom, top);
    rig.gradientMaterialV1 = Graded(Materials::Outlined(Color::White), "GradientV1", bottom, top);
    rig.gradientMaterialV2 = Graded(Materials::Matte(Color::White), "GradientV2", bottom, top);
    rig.transparentGradientMaterial =
        Graded(Materials::Glossy(Color::White.WithAlpha(InflatingOpacity)), "GradientTransparent", bottom, top);
    rig.feverGradientMaterial = Graded(Materials::Glossy(Color::White), "GradientFever", Palette::Yellow, Palette::Red);
    rig.bombGradientMaterial = Graded(Materials::Glossy(Color::White), "GradientBomb", Palette::Purple, Palette::Ink);
    // The markers are children of the rig, so they travel and scale with it, and their world
    // heights tell LateUpdate where the gradient begins and ends.
    rig.topGradient = AddMarker(root, "TopGradient", GradientTopY);
    rig.bottomGradient = AddMarker(root, "BottomGradient", GradientBottomY);

    rig.mainCamera = root.AddChild("MainCamera").Add<Camera>();
    rig.mainCamera->fieldOfView = FieldOfView;
    rig.mainCamera->nearClip = 10;
    rig.mainCamera->farClip = 100;
    rig.mainCamera->background = Palette::SkyBottom;
    rig.mainCamera->transform.SetLocalPosition(PlaceOverBanner);
    auto& zoom = rig.mainCamera->object.Add<MBTweenFOV>();
    zoom.duration = WinZoomSeconds;
    // Lets the zoom run at its normal pace even while game time is slowed or stopped.
    zoom.ignoreTimeScale = true;
    zoom.UseEase(Ease::InOutSine);
    rig.winZoom = zoom;
    return rig;
}

const MaterialPtr& MainCameraParent::GradientMaterial() const {
    const int type = ABTestHandlerSO::Instance().quickWinsV1.BalloonTypes;
    // Any value other than 1 or 2 falls back to the first variant.
    return type == 2 ? gradientMaterialV2 : type == 1 ? gradientMaterialV1 : gradientMaterialV0;
}

float MainCameraParent::RestingScreenY(float roomY) const {
    const Vec3 eye = mainCamera->transform.LocalPosition();
    // Half the height in view at depth 0, by the camera's distance and half its angle. From 33
    // units away at 38 degrees it is about 11.4, so a roomY equal to the eye's 0.1 lands at
    // mid-screen and one near 11.5 at the top edge.
    const float halfHeight = -eye.z * std::tan(mainCamera->fieldOfView * DegToRad / 2);
    return mainCamera->PixelSize().y * (0.5f + (roomY - eye.y) / (2 * halfHeight));
}

void MainCameraParent::Start() {
    mainCamera->transform.SetLocalPosition(LeavesRoomForBanner() ? PlaceOverBanner : PlaceWithoutBanner);
}

void MainCameraParent::LateUpdate() {
    // A very narrow screen would cut the walls off.
    if (winZoom->IsInBeginState()) {
        const float distance = -mainCamera->transform.LocalPosition().z;
        // The half width divided by the aspect is the half height that must fit. From 33 units
        // away, an aspect of 0.5 needs about 34 degrees, so 38 stays; an aspect of 0.4 needs about
        // 41.5 and widens the angle.
        const float needed = 2 * std::atan(LeastHalfWidth / mainCamera->Aspect() / distance) * RadToDeg;
        mainCamera->fieldOfView = std::max(FieldOfView, needed);
    }

    // Done every frame and after the updates, because the lines are world heights and would lag
    // behind a rig that moved in this frame.
    for (Material* material : {GradientMaterial().get(), transparentGradientMaterial.get(), feverGradientMaterial.get(),
                               bombGradientMaterial.get()}) {
        material->SetFloat(Property::TopLine, topGradient->transform.Position().y);
        material->SetFloat(Property::BottomLine, bottomGradient->transform.Position().y);
    }
}

void MainCameraParent::ZoomOnWin() {
    // Only the first call counts. Once the tween has left its begin state, LateUpdate stops
    // writing the angle, which would otherwise overwrite the zoom.
    if (!winZoom->IsInBeginState()) return;
    winZoom->startFOV = mainCamera->fieldOfView;
    // Taken from the present angle, so a view widened for a narrow screen closes in by the same
    // share: 38 degrees becomes 32.3.
    winZoom->endFOV = WinZoomShare * winZoom->startFOV;
    winZoom->SetEndState();
}

void MainCameraParent::FadeGradientTo(int roomIndex, float seconds) {
    FadeMaterial(GradientMaterial(), roomIndex, seconds);
    FadeMaterial(transparentGradientMaterial, roomIndex, seconds);
}

void MainCameraParent::FadeGradientEnding(int roomIndex) {
    FadeMaterial(GradientMaterial(), roomIndex, CycleStepSeconds);
    const int next = Wrap(roomIndex + 1, int(gradientColors.size()));
    // The wait equals the fade's length, so each blend ends as the next begins. With five colours,
    // room 4 is followed by 0, which also keeps the index from growing without end.
    Tweens::Delay(*this, CycleStepSeconds, [this, next] { FadeGradientEnding(next); });
}

void MainCameraParent::FadeMaterial(const MaterialPtr& material, int roomIndex, float seconds) {
    const auto fade = [&](std::string_view property, int colorIndex) {
        MBTweenMaterialColor& tween = ColorTween(material, property);
        // Starting from the colour now on the material avoids a jump when a new fade interrupts an
        // earlier one.
        tween.startColor = material->GetColor(property);
        tween.endColor = SUtil::Get(gradientColors, colorIndex);
        tween.SetEndState(0, seconds);
    };
    // The colour beyond each line matches the colour at that line, so the gradient runs on without
    // a seam. In room 4 of five colours, the top asks for index 5 and gets colour 0.
    fade(Property::OverTopColor, roomIndex + 1);
    fade(Property::GradientTopColor, roomIndex + 1);
    fade(Property::GradientBottomColor, roomIndex);
    fade(Property::BelowBottomColor, roomIndex);
}

MBTweenMaterialColor& MainCameraParent::ColorTween(const MaterialPtr& material, std::string_view property) {
    // Material and property together identify a tween. Reusing it keeps two fades from writing the
    // same colour at once, and repeated fades from piling up components.
    for (MBTweenMaterialColor* tween : object.GetAll<MBTweenMaterialColor>())
        if (tween->materials.front() == material && tween->colorShaderName == property) return *tween;
    auto& tween = object.Add<MBTweenMaterialColor>();
    tween.materials = {material};
    tween.colorShaderName = property;
    return tween;
}

}  // namespace Gonflo
