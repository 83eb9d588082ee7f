/*
 * Renders generated shapes and compares pixels with positions taken from their colliders, curves
 * or splines, so a mesh that is misplaced or turned inside out fails. A test builds objects, calls
 * Shoot, which runs frames and stores the picture, and then asks IsCovered about world points.
 * IsCovered projects through the camera as it stands, so its answers hold only for the last view
 * shot. The colours carry the verdict: the sky has more blue than red, the two materials more red
 * than blue.
 */
#include "engine/physics/colliders.h"
#include "engine/platform/screen.h"
#include "engine/render/render.h"
#include "geometry/along/bezier_mesh_bender.h"
#include "geometry/along/mesh_along_spline_v2.h"
#include "geometry/along/template_along_curve.h"
#include "geometry/along/template_along_spline.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/extrusion/outline_authoring.h"
#include "geometry/extrusion/polygon_extrusion_clone.h"
#include "geometry/triangulation/triangulation_new_test.h"
#include "support/shots.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

const Color Sky = Color::Hex(0x9fdcff);

/// Whatever is built here is red or gold, so a pixel tells whether a front face covers it.
class Drawn : public Testing::WorldTest {
protected:
    Drawn() {
        Screen::SetWindowSize(480, 640);
        camera.orthographic = true;
        // The 480 by 640 window then shows 12 by 16 units, x from -6 to 6, at 40 pixels a unit.
        camera.orthographicSize = 8;
        camera.background = Sky;
        // A shadow would change the red and blue that IsCovered compares.
        Use<Graphics>().shadows.color = Color::Clear;
    }

    /// Looks at the origin, turned by these angles from straight ahead.
    void Shoot(std::string_view name, Vec3 euler = {}) {
        // The rotation comes first, because Forward depends on it. Stepping back 20 units along
        // that direction keeps the origin in the centre of the view.
        camera.transform.SetRotation(Euler(euler));
        camera.transform.SetPosition(camera.transform.Forward() * -20.f);
        RunFrames(2);
        picture = Testing::Shoot(name);
    }

    // The picture counts rows from the top and the screen from the bottom, hence the flip: in a
    // picture 640 high, screen y 0 is read from row 639. The point must lie within the view, since
    // no bound is checked here.
    bool IsCovered(Vec3 point) const {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Color seen = picture.At(int(screen.x), picture.height - 1 - int(screen.y));
        return seen.r > seen.b;
    }

    // The lambda captures by value, so the template can be kept and run after the arguments have
    // gone.
    static Template<Object> Showing(MeshPtr mesh, MaterialPtr material) {
        return [=](Object& root) -> Object& { return root.Add<MeshRenderer>(mesh, material).object; };
    }

    /// A beaded rod along y, with enough rings to bend smoothly.
    static MeshPtr Rod(float length) {
        // The first and last points lie on the axis and close the ends. Between them the radius
        // swells from 0.2 at either end to 0.4 halfway, at i = 8.
        std::vector<Vec2> profile{{0, 0}};
        for (int i = 0; i <= 16; ++i) profile.push_back({0.2f + 0.2f * std::sin(Pi * i / 16), length * i / 16});
        profile.push_back({0, length});
        return Primitives::Lathe(profile, 16);
    }

    static BezierCurve& Hook() {
        const Json points = Json::Parse("[[-5, -4], [0, -4.5], [4, -1], [2, 4], [-3, 3], [-2, -0.5]]");
        return CurveAuthoring::Read(Object::Create("Hook"), points, false);
    }

    /// It turns back on itself, and so runs straight up on the way.
    static Spline& Arch() {
        Spline& spline = Object::Create("Arch").Add<Spline>();
        spline.SetNodes({{{-5, -4, 0}, {0, -4, 0}}, {{4, 0, 0}, {4, 3, 0}}, {{-4, 3, 0}, {-7, 1, 0}}});
        return spline;
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    const MaterialPtr red = Material::Lit("Red", Color::Hex(0xff5a6a));
    const MaterialPtr gold = Material::Glossy("Gold", Color::Hex(0xffc23a));
    Picture picture;
};

TEST_F(Drawn, EachFormShowsWhereItsColliderIs) {
    // One hole lies within the outline, one bites into it and one misses it.
    Json piece = Json::Parse(R"({"outline": [[-2.4, -2, "corner"], [0, -1.6], [2.2, -2], [2, 1], [0, 0.8], [-2, 2.2]],
                                 "holes": [[[-1.6, -0.8], [-0.4, -0.6], [-1.2, 0.8]],
                                           [[1.5, -0.9], [2.8, -0.9], [2.8, 0], [1.5, 0]],
                                           [[0.5, 1.7], [1.5, 1.7], [1, 2.5]]]})");
    // Writes the form into the shared piece at each call. The same scale and angle for each build
    // keep the hidden collider aligned with the shape shown.
    const auto build = [&](const char* form) -> PolygonExtrusion& {
        PolygonExtrusion& built = OutlineAuthoring::Read(Object::Create(form), piece.Set("form", form));
        built.polygonMaterial = red;
        built.transform.SetLocalScale(2);
        built.transform.SetLocalAngle(10);
        return built;
    };
    PolygonExtrusion& unseen = build("extruded");
    // It lends its collider to the flat form and must not colour pixels itself.
    unseen.hideRenderer = true;

    for (const char* form : {"flat", "extruded", "inflated"}) {
        PolygonExtrusion& shown = build(form);
        Shoot(fmt::format("{}_aslant", form), {25, 35, 0});
        // The straight view is shot last, since the comparison below reads the latest picture.
        Shoot(form);
        // A flat piece gets no collider of its own, so the hidden extruded piece stands in with
        // the same outline.
        const auto& collider = *(shown.extrudeMesh ? shown : unseen).newPolygonCollider;
        // On the smoothed rim a pixel may go either way.
        const auto agrees = [&](Vec2 point) {
            // Tries eight collider points 0.08 away, about three pixels, against the one pixel. A
            // mismatch is recorded only if all eight disagree with it.
            for (float degrees = 0; degrees < 360; degrees += 45)
                if (collider.ContainsPoint(point + DirectionAt(degrees) * 0.08f) == IsCovered({point, 0})) return true;
            return false;
        };
        std::vector<Vec2> mismatches;
        for (float y = -5.9f; y < 6; y += 0.2f)
            for (float x = -5.9f; x < 6; x += 0.2f)
                if (!agrees({x, y})) mismatches.emplace_back(x, y);
        EXPECT_THAT(mismatches, testing::IsEmpty()) << form;
        // Otherwise the next form would be drawn together with this one.
        shown.object.Destroy();
    }
}

TEST_F(Drawn, ASweepFollowsItsPathAndACloneRepeatsIt) {
    BezierCurve& section = CurveAuthoring::AddCircle(Object::Create("Tube"), 0.4f);
    PolygonExtrusion& tube = OutlineAuthoring::Add(section, OutlineAuthoring::Form::Extruded, 0);
    tube.polygonMaterial = gold;
    tube.extrusionCurve = Hook();
    Instantiate("Clone", nullptr, [&](Object& root) {
        // Scaling about the origin takes a path point p to 0.3 p, which the last check uses.
        root.transform.SetLocalScale(0.3f);
        root.Add<PolygonExtrusionClone>().polygonExtrusionHoleSource = tube;
    });
    Shoot("sweep", {15, 20, 0});
    // The view is slanted, but IsCovered projects through the same camera. The points lie on the
    // centre line, so the near wall of the tube is what covers them.
    for (Vec3 point : tube.extrusionCurve->GetBezierPointList(BEZIER_POINT_TYPE::POSITION))
        EXPECT_TRUE(IsCovered(point) && IsCovered(point * 0.3f));
}

TEST_F(Drawn, ABentRodCoversItsCurve) {
    BezierCurve& curve = Hook();
    auto& bender = curve.object.Add<BezierMeshBender>();
    bender.mesh = Rod(2);
    // Lays the rod, which is modelled along y, along +x.
    bender.rotate = {0, 0, -90};
    bender.fillingMode = FillingMode::StartToEnd;
    bender.material = red;
    bender.materials = {red, gold};
    for (bool merged : {true, false}) {
        bender.mergeMeshes = merged;
        // A scale of -1 mirrors the mesh and reverses its winding, so the second pass also shows
        // whether front faces still point outwards.
        bender.scale.x = merged ? 1 : -1;
        bender.CreateMesh();
        Shoot(merged ? "bent_merged" : "bent_apart");
        // Stays 0.1 clear of either end, where a pixel could fall just past the rod.
        for (float along = 0.1f; along < curve.totalCurveLength - 0.1f; along += 0.3f)
            EXPECT_TRUE(IsCovered(curve.GetBezierPointAt(along)->position)) << along;
    }
}

TEST_F(Drawn, LaidAndPinnedObjectsStandOnTheirCurve) {
    BezierCurve& curve = Hook();
    curve.spawnTemplateList = {Showing(Primitives::RoundedBox({0.5f, 0.5f, 1}, 0.1f), red),
                               Showing(Primitives::RoundedBox({0.5f, 1, 1}, 0.2f), gold)};
    curve.shiftPosition.z = 0.2f;
    curve.spawnTemplatesAtStart = true;
    Object& cone = Showing(Primitives::Cone(), gold)(curve.object.AddChild("Cone"));
    auto& pin = cone.Add<TemplateAlongCurve>();
    pin.bezierCurve = curve;
    pin.Init(9, 1.2f);
    Shoot("laid");
    // Guards the loop below, which would pass on an empty list.
    ASSERT_GT(curve.spawnedTemplates.size(), 15u);
    for (const Object* laid : curve.spawnedTemplates) EXPECT_TRUE(IsCovered(laid->transform.Position()));
    const BezierPos foot = *curve.GetBezierPointAt(9);
    // Brackets the cone's tip: at distance 9 it must reach beyond 1.55 along the normal and end
    // before 1.85. A cone on the other side of the curve would fail the first check.
    EXPECT_TRUE(IsCovered(foot.position + foot.normal * 1.55f));
    EXPECT_FALSE(IsCovered(foot.position + foot.normal * 1.85f));
}

TEST_F(Drawn, PiecesKeepToOneSideOfASplineThatTurnsBack) {
    Spline& spline = Arch();
    // A rod that is modelled beside its axis shows a frame that flips.
    const auto offAxis = std::make_shared<Mesh>();
    // The rod now runs along x from 0 to 2, raised 0.6 in y.
    offAxis->Append(*Rod(2), TRS({0, 0.6f, 0}, Euler(0, 0, -90), Vec3(1)));
    auto& row = spline.object.Add<MeshAlongSplineV2>();
    row.meshTemplates = {Showing(offAxis, red), Showing(offAxis, gold)};
    row.stretchMeshes = true;
    row.templateToAddOverMesh = Showing(Primitives::RoundedBox(Vec3(0.3f), 0.1f), gold);
    row.Init();
    Shoot("spline_row");
    for (float along = 0.2f; along < spline.Length() - 0.2f; along += 0.3f) {
        const Vec3 point = spline.GetSampleAtDistance(along).position;
        // The direction comes from a sample 0.1 further on, which stays on the spline because the
        // loop ends 0.2 before its end.
        const Vec3 way = Normalized(spline.GetSampleAtDistance(along + 0.1f).position - point);
        // A quarter turn to the left of travel: heading (1, 0) gives (0, 1), and heading straight
        // up gives (-1, 0). The 0.6 matches the rod's offset, so a piece that flips to the other
        // side leaves this point bare.
        EXPECT_TRUE(IsCovered(point + Vec3(-way.y, way.x, 0) * 0.6f)) << along;
    }
}

TEST_F(Drawn, SownCopiesLineTheirSpline) {
    auto& sower = Arch().object.Add<TemplateAlongSpline>();
    sower.sownTemplate = Showing(Primitives::Cone(0.3f, 1), red);
    sower.scaleRange = 0.6f;
    sower.spacingRange = 0.5f;
    sower.Sow();
    Shoot("sown");
    ASSERT_GT(sower.generated->ChildCount(), 12);
    for (const Object* copy : sower.generated->Children()) EXPECT_TRUE(IsCovered(copy->transform.Position()));
}

TEST_F(Drawn, TheBenchsRingFacesTheCamera) {
    Object& bench = Object::Create("Bench");
    bench.Add<MeshRenderer>(nullptr, red);
    bench.Add<TriangulationNewTest>().TestShape();
    Shoot("ring");
    // The ring lies between radii 1 and 3, so the samples sit 0.2 to either side of both rims and
    // once in the middle. A ring wound the wrong way would show sky throughout.
    for (float degrees = 0; degrees < 360; degrees += 15)
        for (float radius : {0.8f, 1.2f, 2.f, 2.8f, 3.2f})
            EXPECT_EQ(IsCovered({DirectionAt(degrees) * radius, 0}), radius > 1 && radius < 3);
}

}  // namespace
