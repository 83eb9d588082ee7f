/*
 * Checks flat, extruded and inflated pieces by measuring them, through area, volume, bounds,
 * collider hits and ray casts, rather than by comparing vertices. Frame supplies the usual test
 * piece, and Integrate sums over a mesh for AreaFacingCamera and Volume. A piece is built either
 * by a direct CreateMesh or by running frames once its fields are set, so a test that changes the
 * shape builds again before it measures.
 */
#include "engine/physics/colliders.h"
#include "engine/render/render.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/extrusion/outline_authoring.h"
#include "geometry/extrusion/polygon_extrusion_clone.h"
#include "geometry/extrusion/smooth_polygon_extrusion.h"
#include "geometry/triangulation/triangulation_new_test.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;
using Testing::IsNear;

namespace {

/// A square of side 4 with a square hole of side 2: 12 in area.
PolygonExtrusion& Frame(const char* form) {
    // The area of 12 times the depth of 0.5 gives the volume of 6 that tests below expect.
    Json piece = Json::Parse(R"({"outline": [[-2, -2], [2, -2], [2, 2], [-2, 2]], "corners": true, "depth": 0.5,
                                 "holes": [[[-1, -1], [1, -1], [1, 1], [-1, 1]]]})");
    piece.Set("form", form);
    return OutlineAuthoring::Read(Object::Create("Frame"), piece);
}

/// The sum over the triangles of `measure(centre, area along the normal)`.
template <class Measure>
auto Integrate(const Mesh& mesh, Measure measure) {
    // The sum takes the type that the measure returns and starts at zero, so a measure that
    // returns 0 or 1 counts triangles.
    decltype(measure(Vec3(), Vec3())) sum{};
    const Mesh::Indices& indices = mesh.Triangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = mesh.Vertices()[indices[i]], b = mesh.Vertices()[indices[i + 1]],
                   c = mesh.Vertices()[indices[i + 2]];
        // Half the cross product has the triangle's area as its length. Corners (0, 0), (0, 1),
        // (1, 0) give (0, 0, -0.5): clockwise to the camera, and so facing it.
        sum += measure((a + b + c) / 3.f, glm::cross(b - a, c - a) / 2.f);
    }
    return sum;
}

// The camera side is -z. Back faces are clamped to 0 instead of cancelling the front ones, and
// upright side walls add nothing.
float AreaFacingCamera(const Mesh& mesh) {
    return Integrate(mesh, [](Vec3, Vec3 area) { return std::max(-area.z, 0.f); });
}

// Sums the flux of the position through the surface, a third of which is the enclosed volume. On a
// closed mesh the shift by 7 cancels out. On an open one it does not: losing a face of area (0, 0,
// 1) moves the result by 7 / 3 through the shift alone.
float Volume(const Mesh& mesh) {
    return Integrate(mesh, [](Vec3 centre, Vec3 area) { return glm::dot(centre + 7.f, area) / 3; });
}

using Extrusion = Testing::WorldTest;

TEST_F(Extrusion, EachFormCoversItsOutlineAndItsColliderMatchesAnywhere) {
    for (const char* form : {"flat", "extruded", "inflated"}) {
        SCOPED_TRACE(form);
        PolygonExtrusion& frame = Frame(form);
        frame.layer.Set(14);
        frame.transform.SetPosition({3, 40, 0});
        frame.transform.SetLocalScale(2);
        frame.transform.SetLocalAngle(90);
        RunFrames();
        // The mesh is measured in local space, so the scale of 2 leaves its area at 12.
        EXPECT_NEAR(AreaFacingCamera(*frame.newMeshFilter->mesh), 12, 0.01f);
        // Half the side, 2, is doubled by the scale and added to the position (3, 40).
        EXPECT_THAT(Vec2(frame.newMeshFilter->WorldBounds().max), IsNear(Vec2(7, 44), 0.01f));
        if (!frame.extrudeMesh) {
            EXPECT_FALSE(frame.newPolygonCollider);
            continue;
        }
        EXPECT_EQ(frame.newPolygonCollider->object.Layer(), 14);
        // The scale changes after the build and no frame runs, so the collider must follow the
        // transform at once. The frame now spans x from 1 to 5, with its hole from 2 to 4.
        frame.transform.SetLocalScale(1);
        EXPECT_TRUE(frame.newPolygonCollider->ContainsPoint({4.5f, 40}));
        EXPECT_FALSE(frame.newPolygonCollider->ContainsPoint({3.5f, 40}));
        EXPECT_FALSE(frame.newPolygonCollider->ContainsPoint({5.1f, 40}));
    }
}

TEST_F(Extrusion, ASlabIsClosedAndHardEdgedAndASweepFollowsItsPath) {
    PolygonExtrusion& slab = Frame("extruded");
    slab.CreateMesh();
    EXPECT_NEAR(Volume(*slab.newMeshFilter->mesh), 6, 0.01f);
    // A normal along one axis sums to 1 or -1, while one smoothed across an edge, such as (0.71,
    // 0.71, 0), sums to 1.41.
    for (Vec3 normal : slab.newMeshFilter->mesh->normals)
        EXPECT_NEAR(std::abs(normal.x + normal.y + normal.z), 1, 1e-3f);

    slab.transform.SetPosition({0, 50, 0});
    // As a child of the slab the path moves with it. Its length of 3 takes the place of the depth:
    // 12 * 3 = 36.
    slab.extrusionCurve = CurveAuthoring::Read(slab.object.AddChild("Path"), Json::Parse("[[0, 0], [3, 0]]"), false);
    slab.CreateMesh();
    EXPECT_NEAR(Volume(*slab.newMeshFilter->mesh), 36, 0.05f);
    // The path's position must not be added on top of the slab's own.
    EXPECT_NEAR(slab.newMeshFilter->WorldBounds().Center().y, 50, 0.01f);
}

TEST_F(Extrusion, AHoleOrAPathWithoutSamplesIsPassedOver) {
    PolygonExtrusion& slab = Frame("extruded");
    // emplace_back returns the new entry, so one curve without samples serves as both a hole and
    // the path. The volume of 6 shows that the depth and the real hole still apply.
    slab.extrusionCurve = slab.holeBezierCurves.emplace_back(Object::Create("Empty").Add<BezierCurve>());
    RunFrames();
    EXPECT_NEAR(Volume(*slab.newMeshFilter->mesh), 6, 0.01f);
    slab.simplifyColliderCurve = 0.1f;
    EXPECT_NEAR(Volume(*slab.CreateMeshCollider()), 6, 0.01f);
}

TEST_F(Extrusion, APillowsPrismsLeaveItsHoleOpenAtAnyScale) {
    PolygonExtrusion& pillow = Frame("inflated");
    pillow.colliderType = COLLIDER_TYPE::COLLIDER_3d;
    // A convex hull would fill the hole and stop the first ray.
    pillow.convexCollider = false;
    pillow.keepConcaveCollider = true;
    pillow.transform.SetLocalScale(3);
    pillow.transform.SetLocalAngle(30);
    RunFrames();
    const auto hitAt = [&](Vec2 local) {
        return Physics3D::Raycast({pillow.transform.TransformPoint({local, -1}), Axis::Forward}, 10);
    };
    EXPECT_FALSE(hitAt({0.8f, 0.7f}));
    // The front lies half the depth of 0.5 before the centre, times the scale of 3: -0.75.
    EXPECT_NEAR(hitAt({1.2f, 0.1f}).value().point.z, -0.75f, 1e-3f);
}

TEST_F(Extrusion, RebuildingLeavesOneMeshAndOneCloneWhichEndsWithItsSource) {
    PolygonExtrusion& source = Frame("extruded");
    auto& clone = Instantiate(
        "Clone", nullptr, [&](Object & root) -> auto& {
            auto& added = root.Add<PolygonExtrusionClone>();
            added.polygonExtrusionHoleSource = source;
            return added;
        });
    int builds = 0;
    source.SetCallback([&](PolygonExtrusion&) { ++builds; });
    source.CreateMesh();
    RunFrames();
    // One build comes from the direct call and one from the frame. The second has to replace the
    // renderer of the first.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(source.object.GetAllInChildren<MeshRenderer>().size(), 1u);
    ASSERT_EQ(clone.object.ChildCount(), 1);
    const Object& copy = clone.object.Child(0);
    EXPECT_EQ(copy.Require<MeshRenderer>().mesh, source.newMeshFilter->mesh);
    // The source has an outline and a hole, yet the copy's collider holds a single path.
    EXPECT_EQ(copy.Require<PolygonCollider2D>().Paths().size(), 1u);

    source.object.Destroy();
    RunFrames();
    // The copy outlives its source and still has a mesh, but an empty one.
    EXPECT_EQ(copy.Require<MeshRenderer>().mesh->VertexCount(), 0);
}

TEST_F(Extrusion, GivenOutlinesGetTheirAreaAndColliders3D) {
    auto& extrusion = Object::Create("Host").Add<PolygonExtrusion>();
    // The outline runs clockwise, yet its area must come out positive.
    PolygonExtrusion::Outlines square{{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}};
    ExtrusionSettings settings{
        .extrudeMesh = true, .extrusionDepth = 1, .convexCollider = false, .simplifyCollider = true};
    ASSERT_TRUE(extrusion.CreateMesh(square, nullptr, settings));
    EXPECT_EQ(extrusion.polygonArea, 1);
    EXPECT_THAT(extrusion.polygonCentroid, IsNear(Vec2(0.5f), 1e-5f));
    // From z -3, a distance of 3 puts the front at z 0, the plane of the given outline.
    EXPECT_NEAR(Physics3D::Raycast({{0.4f, 0.5f, -3}, Axis::Forward}, 10).value().distance, 3, 1e-3f);

    settings.keepConcaveCollider = true;
    extrusion.CreateMesh(square, nullptr, settings);
    ASSERT_EQ(extrusion.newMeshColliders.size(), 2u);
    // The square splits into two triangles, with one prism for each. A prism has two caps and
    // three sides of two triangles: 8 triangles, 24 indices.
    EXPECT_EQ(extrusion.newMeshColliders[0]->triangles.size(), 24u);
}

TEST_F(Extrusion, APillowRisesToItsHeightOverWellShapedTriangles) {
    Polygons::Shape disc;
    for (int degrees = 0; degrees < 360; degrees += 10) disc.outline.push_back(DirectionAt(float(degrees)) * 2.f);
    // The end point is repeated, and the hole's points lie on one line. GenerateMesh has to strip
    // both, and does so in the shape it is handed.
    disc.outline.push_back(disc.outline.front());
    disc.holes = {{{0, 0}, {1, 1}, {2, 2}}};
    const MeshRenderer* pillow =
        SmoothPolygonExtrusion::GenerateMesh(disc, {.maximumArea = 0.1f, .inflation = {-1.5f, 0}});
    ASSERT_TRUE(pillow);
    EXPECT_EQ(disc.outline.size(), 36u);
    EXPECT_TRUE(disc.holes.empty());
    // The height of 1.5 counts on both sides, whatever its sign.
    EXPECT_NEAR(pillow->mesh->GetBounds().Size().z, 3, 1e-4f);
    // Counts the triangles larger than 0.125, which leaves some slack above the limit of 0.1.
    EXPECT_EQ(Integrate(*pillow->mesh, [](Vec3, Vec3 area) { return int(std::abs(area.z) > 0.125f); }), 0);

    for (float inflate : {-1.f, 1.f}) {
        const Mesh& mesh = *SmoothPolygonExtrusion::GenerateMesh(disc, {.inflation = {inflate, 0}})->mesh;
        // The product is positive where the part at negative z faces -z and the part at positive z
        // faces +z.
        EXPECT_GT(Integrate(mesh, [](Vec3 centre, Vec3 area) { return centre.z * area.z; }), 0) << "inside out";
    }
}

TEST(SoftDistance, IsEvenAlongTheRimAndSurvivesARepeatedPoint) {
    Polygons::Ring ring;
    for (int degrees = 0; degrees < 360; degrees += 10) ring.push_back(DirectionAt(float(degrees)) * 2.f);
    // The true distance at the middle of an edge is 0, but the soft one has to stay above 0.3
    // there.
    for (std::size_t i = 1; i < ring.size(); ++i)
        EXPECT_GT(TriangulationExtensions::sdPolygon(ring, (ring[i - 1] + ring[i]) / 2.f), 0.3f) << i;
    // Makes an edge of length zero, where dividing by the length would give NaN and fail the
    // comparison.
    ring.push_back(ring.back());
    EXPECT_NEAR(TriangulationExtensions::sdPolygon(ring, {}), 2, 0.05f);
}

TEST_F(Extrusion, TheRingTestMeshesItsInnerRegionFiner) {
    const Triangulation ring = TriangulationNewTest::RefineRegions();
    std::map<int, float> area;
    std::map<int, int> count;
    for (const auto& triangle : ring.Triangles()) {
        area[triangle.region] += ring.AreaOf(triangle);
        ++count[triangle.region];
    }
    // Between radii 1 and 2 the area is (4 - 1) * Pi, and between 2 and 3 it is (9 - 4) * Pi.
    EXPECT_NEAR(area[1], 3 * Pi, 0.05f);
    EXPECT_NEAR(area[2], 5 * Pi, 0.1f);
    EXPECT_LT(area[1] / count[1], area[2] / count[2]);

    auto& bench = Object::Create("Bench").Add<TriangulationNewTest>();
    bench.vertexCount = 20;
    bench.GenerateRandomPoints();
    bench.Triangulate();
    // A triangulation of n points with h on the hull has 2n - 2 - h triangles. For 20 points that
    // is 35 with 3 on the hull and 18 with all 20.
    EXPECT_THAT(bench.triangulationMesh->Triangles().size(), testing::AllOf(testing::Ge(18u), testing::Le(35u)));
}

TEST_F(Extrusion, AnyOutlineGivesAMeshOrALogLine) {
    // The fixed seed makes a failing round repeatable.
    Random random(5);
    const auto ring = [&] {
        std::vector<CurveAuthoring::Point> points;
        for (int count = random.Range(1, 8); count > 0; --count) {
            // Rounding to whole coordinates makes repeated points, straight runs and crossing
            // edges common.
            Vec2 point = glm::round(random.InsideUnitCircle() * 3.f);
            if (random.Range(0, 40) == 0) point.x = random.Pick(std::array{NAN, INFINITY, 1e30f, 1e-4f});
            // A spike, or a point a hair's breadth from the last.
            if (random.Range(0, 12) == 0) point *= 6.f;
            if (!points.empty() && random.Range(0, 6) == 0) point = points.back().position + 1e-5f;
            points.push_back({point, random.Value() < 0.7f});
        }
        return points;
    };
    for (int i = 0; i < 90; ++i) {
        Object& piece = Object::Create("Piece");
        auto& extrusion =
            OutlineAuthoring::Add(CurveAuthoring::Add(piece, ring(), true), OutlineAuthoring::Form(i % 3));
        // With the form taken from i % 3, the 90 rounds cover six combinations, 15 times each.
        extrusion.useClipperToSimplify = i % 2;
        extrusion.holeBezierCurves = {CurveAuthoring::Add(piece.AddChild("Hole"), ring(), true), nullptr};
        RunFrames(2);
        // Adding the sizes, rather than joining two tests by ||, takes both logs in each round.
        const bool complained = TakeLog(Log::Level::Warning).size() + TakeLog(Log::Level::Error).size() > 0;
        // Bad input may end without a mesh, but not silently. A mesh that does exist must not hold
        // NaN in its triangles, as it would spread into the volume.
        if (!extrusion.newMeshFilter || !extrusion.newMeshFilter->mesh)
            EXPECT_TRUE(complained) << i;
        else
            EXPECT_TRUE(std::isfinite(Volume(*extrusion.newMeshFilter->mesh))) << i;
        piece.Destroy();
    }
}

}  // namespace
