/*
 * Checks how points are spread inside an outline, in regular patterns and at random, along with
 * the plane geometry helpers and the timed transition. Expected counts follow from the outline's
 * area and the spacing. A spawner is configured through its fields and then asked for positions,
 * so each change of a field is followed by a new call.
 */
#include "engine/physics/colliders.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/spawning/bezier_point_spawner.h"
#include "geometry/spawning/math_utils.h"
#include "geometry/spawning/poisson_disc_spawner.h"
#include "geometry/spawning/transition_helper.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

using Spawning = Testing::WorldTest;

TEST_F(Spawning, PatternsFillTheOutline) {
    BezierCurve& square = CurveAuthoring::AddRectangle(Object::Create("Square"), {4, 4});
    auto& spawner = square.object.Add<BezierPointSpawner>();
    EXPECT_EQ(spawner.GetPositionsInsidePolygon(&square)->size(), 16u);
    // A spacing of 1 in a square from -2 to 2 puts the points at cell centres, four to a side from
    // -1.5 to 1.5.
    EXPECT_THAT(spawner.pointList.front(), Testing::IsNear(Vec3(-1.5f, -1.5f, 0), 1e-5f));

    spawner.depth = 2;
    spawner.gridType = GRID_TYPE::HEXAGONAL;
    spawner.shiftPos = {-0.1f, 0};
    EXPECT_EQ(spawner.GetPositionsInsidePolygon(&square)->size(), 3 * 20u);
    // Index 4 opens the second row, shifted by half a step and raised by sqrt(3) / 2.
    EXPECT_THAT(spawner.pointList[4] - spawner.pointList[0], Testing::IsNear(Vec3(0.5f, 0.866f, 0), 1e-3f));

    spawner.depth = 0;
    spawner.gridType = GRID_TYPE::SUNFLOWER;
    spawner.radiusBetweenPoints = 0.25f;
    // Each point claims a disc of radius 0.25, so an area of 16 holds about 81.
    EXPECT_NEAR(spawner.GetPositionsInsidePolygon(&square)->size(), 16 / (Pi * 0.25f * 0.25f), 5);

    // No spacing would mean endless points, so the result is absent rather than empty.
    spawner.radiusBetweenPoints = 0;
    EXPECT_FALSE(spawner.GetPositionsInsidePolygon(&square));
}

TEST_F(Spawning, RandomPointsKeepApartAndClearOfSolids) {
    auto& spawner = CurveAuthoring::AddCircle(Object::Create("Disc"), 5).object.Add<PoissonDiscSpawner>();
    // Here the result is present but empty, unlike the absent one above.
    EXPECT_TRUE(spawner.GetPositionsInsidePolygon()->empty());

    Object::Create("Rock").Add<CircleCollider2D>(2.f);
    spawner.useRaycastToSpawn = true;
    spawner.layersToAvoid = 1;
    const std::vector<Vec3> points = *spawner.GetPositionsInsidePolygon();
    EXPECT_GT(points.size(), 30u);
    for (const Vec3& point : points) {
        // The rock has radius 2, so the points keep at least 0.25 clear of its edge.
        EXPECT_THAT(glm::length(point), testing::AllOf(testing::Ge(2.25f), testing::Le(5.01f)));
        // The count of 1 is the point itself, at distance 0.
        EXPECT_EQ(std::ranges::count_if(points, [&](Vec3 other) { return glm::distance(point, other) < 1; }), 1);
    }
}

TEST(PlaneTests, CountEdgesAndEndsAsDocumented) {
    const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // Opposite edges differ, so shapes that share an edge do not both claim a point on it.
    EXPECT_TRUE(MathUtils::ContainsPoint(square, {1, 0}));
    EXPECT_FALSE(MathUtils::ContainsPoint(square, {1, 2}));
    EXPECT_TRUE(MathUtils::IsPointInsideCountour(square, {2, 1}));
    EXPECT_FALSE(MathUtils::IsPointInsideCountour(square, {0, 1}));
    // Segments that merely touch at their ends do meet. Overlapping ones on the same line have no
    // single crossing and give none.
    EXPECT_EQ(MathUtils::LineSegmentsIntersection({0, 0}, {2, 2}, {2, 2}, {4, 0}), Vec2(2, 2));
    EXPECT_FALSE(MathUtils::LineSegmentsIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}));
}

TEST_F(Spawning, ATransitionRisesToOneAndThenCallsBack) {
    std::vector<float> steps;
    // The closing callback records 2, above the final progress of 1, so the sorted check also
    // proves that it came last.
    RunRoutine(world, TransitionHelper::Transition(
                          0.1f, [&](float progress) { steps.push_back(progress); }, [&] { steps.push_back(2); }));
    RunSeconds(0.2f);
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    EXPECT_THAT(steps, testing::IsSupersetOf({1.f, 2.f}));
    EXPECT_GT(steps.size(), 5u);
}

}  // namespace
