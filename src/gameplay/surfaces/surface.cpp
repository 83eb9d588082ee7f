/*
 * Tells whether a world point lies in a zone, by testing it against the outline and then against
 * the holes of the extrusion. References that were set beforehand are kept on waking.
 */
#include "gameplay/surfaces/surface.h"

#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/vector_util.h"
#include "geometry/extrusion/polygon_extrusion.h"
#include "geometry/spawning/math_utils.h"

using namespace Engine;

namespace Gonflo {
namespace {

bool Encloses(BezierCurve& curve, Vec3 point) {
    const auto outline = VectorUtil::ConvertV3ToV2List(curve.GetBezierPointList(BEZIER_POINT_TYPE::POSITION));
    // The curve's points are in its local space, so the world point is brought there first; the
    // test then holds for a moved, turned or scaled zone.
    return MathUtils::ContainsPoint(outline, curve.transform.InverseTransformPoint(point));
}

}  // namespace

void Surface::Awake() {
    if (!curve) curve = object.GetInChildren<BezierCurve>();
    if (!polygonExtrusion) polygonExtrusion = object.GetInChildren<PolygonExtrusion>();
}

bool Surface::ContainsPoint(Vec3 point) const {
    if (!curve) return true;
    const auto isOver = [point](BezierCurve* hole) { return hole && Encloses(*hole, point); };
    return Encloses(*curve, point) &&
           !(polygonExtrusion && std::ranges::any_of(polygonExtrusion->holeBezierCurves, isOver));
}

}  // namespace Gonflo
