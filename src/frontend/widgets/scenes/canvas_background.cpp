/*
 * Builds a camera-plane canvas with a sky gradient and a scenery image, and lets callers move the
 * plane or recolour the sky later. Build sets the canvas and gradient references that the other
 * methods work through, so it comes before them. Changes go straight to those two objects, with no
 * copy kept here.
 */
#include "frontend/widgets/scenes/canvas_background.h"

#include "frontend/canvas_order.h"
#include "startup/feature_switches.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float DefaultPlaneDistance = 90;
constexpr Vec2 ScenerySize{1440, 640};

}  // namespace

CanvasBackground& CanvasBackground::Build(Object& root) {
    auto& background = root.Add<CanvasBackground>();
    background.canvas = root.Add<Canvas>(CanvasOrder::Background, CanvasMode::CameraPlane);
    background.canvas->planeDistance = DefaultPlaneDistance;
    background.gradientEffect = Kit::Sky(root);
    auto& scenery = root.Add<GameBGSwitch>();
    // Raised by half its height, 640 / 2 = 320, to stand on the bottom edge.
    scenery.image = Kit::Add<Image>(root, "Scenery", ScenerySize).At(Anchor::Bottom, 0, ScenerySize.y / 2);
    scenery.bgImages = {"", "scenery/hills", "scenery/town"};
    return background;
}

void CanvasBackground::SetCanvasPlaneDistance(float distance) {
    canvas->planeDistance = distance;
}

void CanvasBackground::SetColor(Color top, Color bottom) {
    gradientEffect->top = top;
    gradientEffect->bottom = bottom;
}

Color CanvasBackground::GetColor(int color) const {
    return color == 0 ? gradientEffect->top : gradientEffect->bottom;
}

}  // namespace Gonflo
