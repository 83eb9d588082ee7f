/*
 * Configures extrusion components in code or from JSON, without building any mesh itself. Read
 * makes the curves and passes the outline to Add, which fills in the settings; holes are attached
 * afterwards, which works because the build waits for the component's Start.
 */
#include "geometry/extrusion/outline_authoring.h"

#include "geometry/curves/curve_authoring.h"

using namespace Engine;

namespace Gonflo::OutlineAuthoring {
namespace {

constexpr float Tolerance = 0.01f;
constexpr float PillowEdge = 0.25f;
constexpr float PillowTriangleArea = 0.2f;
constexpr float PillowTriangleAngle = 20;

}  // namespace

PolygonExtrusion& Add(BezierCurve& outline, Form form, float depth) {
    PolygonExtrusion& extrusion = outline.object.Add<PolygonExtrusion>();
    extrusion.outsideBezierCurve = outline;
    extrusion.createMeshAtStart = true;
    extrusion.simplifyCurve = Tolerance;
    extrusion.colliderType = COLLIDER_TYPE::COLLIDER_2d;
    extrusion.extrudeMesh = form != Form::Flat;
    if (form == Form::Inflated) {
        extrusion.extrusionType = ExtrusionType::SMOOTH;
        // A pillow swells to both sides, so each gets half: a depth of 0.8 reaches from -0.4 to
        // 0.4.
        extrusion.extrusionDepth = depth / 2;
        extrusion.maxDistanceSDF = 0;
        extrusion.subdividePath = PillowEdge;
        extrusion.maxTriangleArea = PillowTriangleArea;
        extrusion.minTriangleAngle = PillowTriangleAngle;
    } else {
        extrusion.extrusionDepth = depth;
        // A slab grows backwards from its outline, so it is moved forward by half its depth to
        // centre it. A flat mesh ignores both values.
        extrusion.shiftExtrusion = -depth / 2;
    }
    return extrusion;
}

PolygonExtrusion& Read(Object& object, const Json& piece, float usualDepth) {
    // A piece without "form" is extruded.
    Form form = Form::Extruded;
    if (const Json* name = piece.Find("form"))
        form = name->OneOf<Form>({{"flat", Form::Flat}, {"extruded", Form::Extruded}, {"inflated", Form::Inflated}});
    const bool corners = piece.Get("corners", false);

    PolygonExtrusion& extrusion =
        Add(CurveAuthoring::Read(object, piece["outline"], true, corners), form, piece.Get("depth", usualDepth));
    if (const Json* holes = piece.Find("holes"))
        for (const Json& hole : holes->Items())
            extrusion.holeBezierCurves.emplace_back(CurveAuthoring::Read(object.AddChild("Hole"), hole, true, corners));
    return extrusion;
}

}  // namespace Gonflo::OutlineAuthoring
