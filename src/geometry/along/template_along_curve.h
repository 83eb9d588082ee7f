#pragma once

#include "geometry/curves/bezier_curve.h"

namespace Gonflo {

/// Pins its object, which must lie in the curve's space, to a point of a curve.
class TemplateAlongCurve : public Engine::Component {
public:
    Engine::Ref<BezierCurve> bezierCurve;
    float distance = 0;
    /// Along the point's up, its right and the curve.
    float normalShift = 0;
    float deltaXPosition = 0;
    float deltaZPosition = 0;
    /// Euler degrees, within the point's frame.
    Engine::Vec3 localRotation;

    void Init(float newDistance, float newNormalShift);
    /// `groundScale` multiplies the sideways offset. Without a usable curve the object stays where it is.
    void UpdateTemplatePosition(float groundScale = 1);

private:
    void Start() override { UpdateTemplatePosition(); }
};

}  // namespace Gonflo
