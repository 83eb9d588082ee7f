/*
 * Puts a two-colour sky on a canvas in the camera's plane, behind what lies nearer than its plane
 * distance. Build makes the canvas and the gradient, and the other methods write or read those two
 * directly, so they need Build to have run.
 */
#include "frontend/widgets/canvas_background.h"

#include "frontend/canvas_order.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float DefaultPlaneDistance = 90;

}  // namespace

CanvasBackground& CanvasBackground::Build(Object& root) {
    auto& background = root.Add<CanvasBackground>();
    background.canvas = root.Add<Canvas>(CanvasOrder::Background, CanvasMode::CameraPlane);
    background.canvas->planeDistance = DefaultPlaneDistance;
    background.gradientEffect = Kit::Sky(root);
    return background;
}

void CanvasBackground::SetCanvasPlaneDistance(float distance) {
    canvas->planeDistance = distance;
}

void CanvasBackground::SetColor(Color top, Color bottom) {
    gradientEffect->top = top;
    gradientEffect->bottom = bottom;
}

// 0 gives the top colour, and any other number the bottom one.
Color CanvasBackground::GetColor(int color) const {
    return color == 0 ? gradientEffect->top : gradientEffect->bottom;
}

}  // namespace Gonflo
