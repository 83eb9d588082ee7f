/*
 * Places an object at a distance along a curve, then shifts and turns it within the frame found
 * there.
 */
#include "geometry/along/template_along_curve.h"

using namespace Engine;

namespace Gonflo {

void TemplateAlongCurve::Init(float newDistance, float newNormalShift) {
    distance = newDistance;
    normalShift = newNormalShift;
    UpdateTemplatePosition();
}

void TemplateAlongCurve::UpdateTemplatePosition(float groundScale) {
    if (!bezierCurve) return;
    // `deltaZPosition` goes into the lookup, so this offset follows the curve's bends while the
    // other two are straight shifts.
    const auto point = bezierCurve->GetBezierPointFastLerpAt(distance + deltaZPosition, false);
    if (!point) return;
    transform.SetLocalPosition(point->position + point->normal * normalShift +
                               point->right * deltaXPosition * groundScale);
    transform.SetLocalRotation(point->rotation * Euler(localRotation));
}

}  // namespace Gonflo
