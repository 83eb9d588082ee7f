/*
 * Samples Bezier curves and checks the distances, positions, directions and normals they answer
 * with. Curves are built from points, then adjusted through their public fields, and Init turns
 * them into a list of samples that the queries read; a query made before Init gets its samples
 * built on demand. World answers also depend on a transform that is cached separately, so moving
 * the object is not enough to change them. The expected numbers are mostly worked out by hand from
 * short straight lines or a circle.
 */
#include "engine/render/render.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/curves/frames.h"
#include "geometry/curves/vector_util.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using Testing::IsNear;
using testing::Pointwise;

namespace {

class Curves : public Testing::WorldTest {
protected:
    /// Straight edges through the points, with no hard edge.
    static BezierCurve& Line(std::initializer_list<Vec2> through, const char* spacing, bool loop = false) {
        std::vector<CurveAuthoring::Point> points;
        for (Vec2 point : through) points.push_back({point, true});
        BezierCurve& curve = CurveAuthoring::Add(Object::Create("Curve"), points, loop);
        for (BezierNodeInfo& node : curve.bezierNodesInfo) node.hardEdge = false;
        curve.segmentsSizes = spacing;
        return curve;
    }

    // Init comes first so that fields changed since the curve was made take effect. The list holds
    // ids, which Sample turns into the samples themselves.
    static std::vector<float> Distances(BezierCurve& curve) {
        curve.Init();
        std::vector<float> distances;
        for (SampleId id : curve.bezierPosList) distances.push_back(curve.Sample(id).totalDistance);
        return distances;
    }
};

TEST(CurveNodes, HandlesFollowTheNodeType) {
    const BezierNodeInfo previous{.localPosition = {-2, 0, 0}};
    const BezierNodeInfo next{.localPosition = {4, 0, 0}};
    // The start handle leads. Aligned turns the end handle opposite to it but keeps its length of
    // 1, while Mirrored copies the length of 2 as well. The smooth types replace both handles,
    // using 0.3 of the distance to the neighbours, which are 2 behind and 4 ahead: 1.2 and 0.6
    // when aligned, and 0.9 from the average of 3 when mirrored.
    const struct {
        NodeType type;
        Vec3 start, end;
    } cases[] = {{NodeType::Free, {2, 0, 0}, {0, 1, 0}},
                 {NodeType::Aligned, {2, 0, 0}, {-1, 0, 0}},
                 {NodeType::Mirrored, {2, 0, 0}, {-2, 0, 0}},
                 {NodeType::Corner, {}, {}},
                 {NodeType::SmoothAligned, {1.2f, 0, 0}, {-0.6f, 0, 0}},
                 {NodeType::SmoothMirrored, {0.9f, 0, 0}, {-0.9f, 0, 0}}};
    for (const auto& [type, start, end] : cases) {
        BezierNodeInfo node{{}, {2, 0, 0}, {0, 1, 0}, type};
        node.UpdateControlPoints(&previous, &next);
        EXPECT_THAT(node.startControlPointLocalPos, IsNear(start, 1e-5f)) << int(type);
        EXPECT_THAT(node.endControlPointLocalPos, IsNear(end, 1e-5f)) << int(type);
    }
    // The point lies 5 along a segment of 2, so it is held at the end. The percentage below is not
    // held and goes negative before the start.
    EXPECT_EQ(VectorUtil::ClampPoint({5, 1, 0}, {}, {2, 0, 0}), Vec3(2, 0, 0));
    EXPECT_EQ(VectorUtil::GetPercentageAlong({-2, 0, 0}, {}, {4, 0, 0}), -0.5f);
}

TEST_F(Curves, SpacingRunsAcrossNodesAndRestartsAtHardEdges) {
    // Without a hard edge the step from 0.9 runs over the node to 1.2; with one, a sample is
    // placed at 1 and counting restarts there. Stretching fits whole steps, so the first edge gets
    // three of 0.333. In a list of spacings, blank entries and the tiny 0.005 are ignored. The
    // pattern 0.4, 0.3 begins again after a node: 1.1 is followed by 1.5, not 1.4. A spacing
    // longer than the curve leaves just its two ends.
    const struct {
        const char* spacing;
        bool hardEdge, stretch;
        std::vector<float> distances;
    } cases[] = {{"0.3", false, false, {0, .3f, .6f, .9f, 1.2f, 1.5f, 1.8f, 2}},
                 {"0.3", true, false, {0, .3f, .6f, .9f, 1, 1.3f, 1.6f, 1.9f, 2}},
                 {"0.3", true, true, {0, .333f, .667f, 1, 1.286f, 1.571f, 1.857f, 2}},
                 {" +0.5 ,,0.005", false, false, {0, .5f, 1, 1.5f, 2}},
                 {"0.4,0.3", false, false, {0, .4f, .7f, 1.1f, 1.5f, 1.8f, 2}},
                 {"5", false, true, {0, 2}}};
    for (const auto& [spacing, hardEdge, stretch, distances] : cases) {
        BezierCurve& curve = Line({{0, 0}, {1, 0}, {2, 0}}, spacing);
        curve.bezierNodesInfo[1].hardEdge = hardEdge;
        curve.doStretch = stretch;
        EXPECT_THAT(Distances(curve), Pointwise(FloatNear(1e-3f), distances)) << spacing;
    }
}

TEST_F(Curves, OneThatCannotBeBuiltAnswersNothingUntilItIsMended) {
    BezierCurve& curve = Line({{0, 0}, {1, 0}}, "0.1,inf");
    EXPECT_FALSE(curve.GetBezierPointAt(0.5f));
    // Exactly one error is logged, and it quotes the spacing text so that the faulty curve can be
    // found.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("0.1,inf")));
    curve.segmentsSizes = "0.5";
    // The failure must not stick: with the spacing mended, extraction gives samples at 0, 0.5 and
    // 1. A single node is no curve either, and gets an empty answer.
    curve.CurveExtraction();
    EXPECT_EQ(curve.bezierPosList.size(), 3u);
    EXPECT_FALSE(Line({{0, 0}}, "0.1").GetClosestBezierPoint({}, true));
}

TEST_F(Curves, ACircleHasItsLengthAndEveryQueryLandsOnIt) {
    BezierCurve& circle = CurveAuthoring::AddCircle(Object::Create("Circle"), 2);
    // Moved before Init, so that the cached transform already includes the shift and local and
    // world answers differ by 5 in x.
    circle.transform.SetPosition({5, 0, 0});
    circle.Init();
    EXPECT_NEAR(circle.totalCurveLength, 4 * Pi, 0.005f);
    // Starting at 1 in steps of 7 misses the quarter points and ends at 358, close to the seam
    // where the loop closes.
    for (float degrees = 1; degrees < 360; degrees += 7) {
        const Vec3 local{DirectionAt(degrees) * 2.f, 0};
        const Vec3 world = local + Vec3(5, 0, 0);
        const float distance = degrees / 360 * circle.totalCurveLength;
        EXPECT_THAT(circle.GetBezierPointAt(distance)->position, IsNear(local, 0.005f));
        EXPECT_THAT(circle.GetBezierPointFastAt(distance, true)->globalPosition, IsNear(world, 0.005f));
        EXPECT_THAT(circle.GetBezierPointFastLerpAt(distance, true)->globalForward,
                    IsNear(Vec3(DirectionAt(degrees + 90), 0), 0.01f));
        // The probe stands 0.4 outside the circle, on the line from the centre through the
        // expected point, so the closest point is known exactly.
        const auto closest = circle.GetClosestBezierPoint(world + local * 0.2f, true);
        EXPECT_THAT(closest->globalPosition, IsNear(world, 0.01f)) << degrees;
        EXPECT_NEAR(closest->totalDistance, distance, 0.01f) << degrees;
    }
    // A loop does not store its starting point twice: the last sample stays short of the full
    // length, and the first one links back to it.
    const SampleId last = circle.bezierPosList.back();
    EXPECT_LT(circle.Sample(last).totalDistance, circle.totalCurveLength);
    EXPECT_EQ(circle.Sample(0).prevBezierPos, last);
}

TEST_F(Curves, WorldAnswersFollowTheCachedTransformOnly) {
    BezierCurve& curve = Line({{0, 0}, {4, 0}}, "1");
    curve.Init();
    curve.transform.SetPosition({0, 3, 0});
    // The object has moved up by 3 but the cached matrix has not, so y is still 0 until the update
    // below. After it, a distance of 9 is held at the end of the curve, 4.
    EXPECT_EQ(curve.GetBezierPointFastLerpAt(1.5f, true)->globalPosition.y, 0);
    curve.UpdateTransformMatrix();
    EXPECT_THAT(curve.GetBezierPointFastLerpAt(9, true)->globalPosition, IsNear(Vec3(4, 3, 0), 1e-4f));
    // From the same place beyond the end, the first query answers with a stored sample, the one at
    // 3, and the second with the point itself, at 4.
    EXPECT_NEAR(curve.GetClosestBezierPos({9, 3, 0})->totalDistance, 3, 1e-3f);
    EXPECT_NEAR(curve.GetClosestBezierPoint({9, 3, 0}, false)->totalDistance, 4, 1e-3f);
    // Angles are in degrees: facing along x is a quarter turn about the vertical from facing along
    // z.
    EXPECT_THAT(curve.GetBezierPointList(BEZIER_POINT_TYPE::ROTATION).front(), IsNear(Vec3(0, 90, 0), 1e-3f));
}

TEST_F(Curves, FramesRollReverseAndKeepAForcedNormal) {
    BezierCurve& rolled = Line({{0, 0}, {1, 0}, {2, 0}}, "0.1");
    // The roll builds up along the first edge, about half of it at the middle, and then holds: at
    // 1.5 it is still 90, although the last node sets none.
    rolled.bezierNodesInfo[1].roll = 90;
    EXPECT_NEAR(Angle(rolled.GetBezierPointAt(0.55f)->normal, Axis::Up), 45, 1);
    EXPECT_NEAR(Angle(rolled.GetBezierPointAt(1.5f)->normal, Axis::Up), 90, 0.1f);

    // The path turns straight back at the middle node, where opposite directions would cancel out
    // if blended. Shortly after it the direction must already be fully reversed.
    BezierCurve& thereAndBack = Line({{0, 0}, {1, 0}, {0, 0}}, "0.1");
    EXPECT_THAT(thereAndBack.GetBezierPointFastLerpAt(1.55f, true)->globalForward, IsNear(-Axis::Right, 1e-3f));
    // With an empty frame to start from, the sample's own rotation is the answer.
    EXPECT_EQ(Frames::GetOrientation_RotationFrame({}, rolled.Sample(3)), rolled.Sample(3).rotation);

    BezierCurve& circle = CurveAuthoring::AddCircle(Object::Create("Circle"), 1);
    circle.forceNormals = true;
    // Deliberately not of unit length; the normals that come out must be.
    circle.forceNormal = {0, 0, 3};
    EXPECT_THAT(circle.GetBezierPointList(BEZIER_POINT_TYPE::NORMAL), testing::Each(IsNear(Axis::Forward, 1e-4f)));
    EXPECT_THAT(Frames::GetOrientation_RotationFrame_2(circle.Sample(3), circle.Sample(2)) * Axis::Up,
                IsNear(Axis::Forward, 1e-3f));
}

TEST_F(Curves, ALineShowsTheSamplesAlsoWhenItComesLater) {
    BezierCurve& curve = Line({{0, 0}, {1, 0}}, "0.5");
    curve.Init();
    curve.lineRenderer = curve.object.Add<LineRenderer>();
    // Nothing about the curve has changed since the first Init, yet the second must still fill the
    // line that was attached in between.
    curve.Init();
    EXPECT_EQ(curve.lineRenderer->points.size(), 3u);
}

TEST_F(Curves, LayTemplatesByTheirLengths) {
    const auto post = [](float depth) {
        // The size goes into z because templates are laid with their z axis along the curve, and
        // that is the length that counts.
        return [depth](Object& root) -> Object& {
            return root.Add<MeshRenderer>(Primitives::Box({1, 1, depth})).object;
        };
    };
    BezierCurve& curve = Line({{0, 0}, {10, 0}}, "0.1");
    curve.spawnTemplateList = {post(2), post(4)};
    curve.spawnTemplatesAtStart = true;
    RunFrames();
    // The frames before have already laid the templates, so this second laying must replace them,
    // not add to them. The first stands at half its own length, 1, and the next ones follow by
    // their own lengths: 1 + 4 is 5, 5 + 2 is 7, and 7 + 4 would pass the end at 10.
    curve.SpawnTemplates();
    RunFrames();
    std::vector<float> places;
    for (const Object* laid : curve.object.Children()) places.push_back(laid->transform.Position().x);
    EXPECT_THAT(places, Pointwise(FloatNear(0.02f), {1, 5, 7}));
}

TEST_F(Curves, BadPointsNameTheirPlace) {
    // The name given to the parser travels with the values, so the message can tell both the file
    // and the place: third entry of the second point, counted from zero.
    const auto read = [] { CurveAuthoring::ReadPoints(Json::Parse(R"([[0, 0], [1, 1, "sharp"]])", "a.json"), false); };
    EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::AllOf(HasSubstr("a.json"), HasSubstr("[1][2]"))));
}

}  // namespace
