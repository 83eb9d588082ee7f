#pragma once

#include "engine/core/json.h"
#include "geometry/extrusion/polygon_extrusion.h"

/// Extrusions as rooms want them: built at the start, centred on z = 0, with a 2D collider.
namespace Gonflo::OutlineAuthoring {

enum class Form { Flat, Extruded, Inflated };

/// Adds an extrusion of a closed curve to the curve's object. Its material and layer are left to the caller.
PolygonExtrusion& Add(BezierCurve& outline, Form form = Form::Extruded, float depth = 0.8f);
/// The same from a piece's "outline" and "holes", as `CurveAuthoring::ReadPoints` reads them. "corners" makes each
/// point a corner, and "form" is "flat", "extruded" or "inflated". Throws `JsonError`.
PolygonExtrusion& Read(Engine::Object& object, const Engine::Json& piece, float usualDepth = 0.8f);

}  // namespace Gonflo::OutlineAuthoring
