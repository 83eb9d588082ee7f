/*
 * Lays a simplified line along a curve when it is added, then resizes its width and dashes each
 * frame so that they keep up with the object's world scale.
 */
#include "gameplay/surfaces/curve_line.h"

#include "engine/polygon/polygon.h"
#include "geometry/curves/bezier_curve.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Tolerance = 0.01f;

}  // namespace

CurveLine& CurveLine::Add(BezierCurve& curve, const LineStyle& style, int sortingOrder) {
    auto& drawn = curve.object.Add<CurveLine>();
    drawn.style = style;
    drawn.line = curve.object.Add<LineRenderer>();
    drawn.line->points = Polygons::Simplify(curve.GetBezierPointList(BEZIER_POINT_TYPE::POSITION), Tolerance);
    drawn.line->loop = curve.loop;
    drawn.line->sortingOrder = sortingOrder;
    return drawn;
}

void CurveLine::LateUpdate() {
    const float scale = transform.WorldScale().x;
    // Starting again from the unscaled style keeps the scale from building up: at a world scale of
    // 0.5, a width of 0.12 is drawn as 0.06 on each frame.
    line->style = style;
    line->style.SetWidth(style.startWidth * scale);
    line->style.dashLength *= scale;
    line->style.gapLength *= scale;
    if (colorSource) line->style.SetColor(colorSource->GetColor(Property::OverlayColor, style.startColor));
}

}  // namespace Gonflo
