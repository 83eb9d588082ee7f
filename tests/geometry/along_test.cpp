/*
 * Lays meshes and objects along curves and splines and measures where they end up. The shapes are
 * mostly straight lines along x that start at zero, so a distance along them can be read directly
 * as an x coordinate. A test sets the fields of a component, has it build either by a direct call
 * or by running frames, and then reads the children, bounds or colliders it made. Frames are run
 * before children are counted so that those of an earlier build are gone by then.
 */
#include "engine/physics/physics_3d.h"
#include "engine/render/render.h"
#include "geometry/along/bezier_mesh_bender.h"
#include "geometry/along/mesh_along_spline_v2.h"
#include "geometry/along/template_along_curve.h"
#include "geometry/along/template_along_spline.h"
#include "geometry/curves/curve_authoring.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;
using Testing::IsNear;

namespace {

using Along = Testing::WorldTest;

BezierCurve& StraightCurve() {
    return CurveAuthoring::Read(Object::Create("Curve"), Json::Parse("[[0, 0], [10, 0]]"), false, true);
}

// Each node is a position and a direction, and the direction is a point in space, not an offset.
// Both lie a third of the length past their node: for a length of 12 they are at 4 and 16.
Spline& StraightSpline(float length) {
    Spline& spline = Object::Create("Spline").Add<Spline>();
    spline.SetNodes({{{0, 0, 0}, {length / 3, 0, 0}}, {{length, 0, 0}, {length * 4 / 3, 0, 0}}});
    return spline;
}

// The length is captured by value because the template is called long after this function has
// returned.
Template<Object> Rail(float length) {
    return [length](Object& root) -> Object& { return root.Add<MeshRenderer>(Primitives::Box({length, 1, 1})).object; };
}

TEST_F(Along, TheBenderFillsItsStretch) {
    // The ends are the far x of each copy. From 2 to 7 there is room for two rails of 2: stretched
    // they are 2.5 each and end at 4.5 and 7, unstretched they end at 4 and 6 and leave the last
    // unit empty. Limits given backwards, 5 and 3, cover the same stretch as 3 and 5. Three rails
    // of 4 would reach 12, so the last is cut off at 10. A rail without length gives no copies
    // instead of dividing by zero.
    const struct {
        FillingMode mode;
        LateralVector stretch;
        bool doStretch;
        float railLength;
        std::vector<float> ends;
    } cases[] = {
        {FillingMode::Interval, {2, 7}, true, 2, {4.5f, 7}}, {FillingMode::Interval, {2, 7}, false, 2, {4, 6}},
        {FillingMode::Interval, {5, 3}, true, 2, {5}},       {FillingMode::StartToEnd, {}, true, 3, {3.33f, 6.67f, 10}},
        {FillingMode::nTimes, {}, false, 4, {4, 8, 10}},     {FillingMode::StartToEnd, {}, true, 0, {}}};
    for (const auto& [mode, stretch, doStretch, railLength, ends] : cases) {
        auto& bender = StraightCurve().object.Add<BezierMeshBender>();
        bender.mesh = Primitives::Box({railLength, 1, 1});
        bender.fillingMode = mode;
        bender.nTimes = 3;
        bender.intervals = {stretch};
        bender.doStretch = doStretch;
        // Separate copies first, so that each has a renderer whose bounds can be measured.
        bender.mergeMeshes = false;
        RunFrames();
        std::vector<float> found;
        for (auto* copy : bender.object.GetAllInChildren<MeshRenderer>()) found.push_back(copy->WorldBounds().max.x);
        EXPECT_THAT(found, testing::Pointwise(testing::FloatNear(0.02f), ends));

        // Merging must leave a single child that holds the vertices of all the copies. That child
        // exists even in the row without copies, where its mesh has no vertices.
        bender.mergeMeshes = true;
        const Object* merged = bender.CreateMesh();
        RunFrames();
        EXPECT_EQ(bender.object.ChildCount(), 1);
        EXPECT_EQ(merged->Require<MeshRenderer>().mesh->VertexCount(), bender.mesh->VertexCount() * int(ends.size()));
    }
}

TEST_F(Along, TheBenderWrapsRoundALoopAndKeepsItsObjects) {
    auto& bender = CurveAuthoring::AddRectangle(Object::Create("Loop"), {4, 4}).object.Add<BezierMeshBender>();
    bender.mesh = Primitives::Box({1, 0.01f, 0.01f});
    // The loop is 16 long and starts at the corner (-2, -2). The first stretch runs from 14 past
    // the end to 18, which is 2 on the next round, and so covers two units on either side of that
    // corner. The second is 0.1 long, too short for a rail of 1, but keeps its place in the list
    // with an empty mesh.
    bender.intervals = {{14, 18}, {5, 4.9f}};
    RunFrames();
    const auto meshOf = [&](int stretch) { return bender.newMeshGOList[stretch]->Require<MeshRenderer>().mesh; };
    EXPECT_THAT(meshOf(0)->GetBounds().min, IsNear(Vec3(-2, -2, 0), 0.03f));
    EXPECT_THAT(meshOf(0)->GetBounds().max, IsNear(Vec3(), 0.03f));
    EXPECT_EQ(meshOf(1)->VertexCount(), 0);

    const Ref<Object> first = bender.newMeshGOList[0];
    bender.fillingMode = FillingMode::nTimes;
    // So many copies in one mesh push the vertex numbers past 65536, more than 16 bits can hold,
    // and the collider has to carry them whole. The object itself must survive this rebuild, as
    // others may hold on to it.
    bender.nTimes = 4000;
    bender.CreateMesh();
    RunFrames();
    ASSERT_TRUE(first);
    EXPECT_GT(std::ranges::max(first->Require<MeshCollider3D>().triangles), 1u << 16);
}

TEST_F(Along, AnObjectIsPinnedToItsCurveOrLeftAlone) {
    BezierCurve& curve = StraightCurve();
    auto& pinned = curve.object.AddChild("Post").Add<TemplateAlongCurve>();
    pinned.bezierCurve = curve;
    pinned.deltaXPosition = 1;
    pinned.Init(3, 0.5f);
    // The curve runs along x, so the distance of 3 becomes x, the 0.5 becomes the height and the
    // sideways offset lands on negative z.
    pinned.UpdateTemplatePosition(2);
    EXPECT_THAT(pinned.transform.Position(), IsNear(Vec3(3, 0.5f, -2), 0.02f));

    // A curve without nodes has no point to offer, so the object keeps its old place at 3 instead
    // of going to 8 or to the origin.
    pinned.bezierCurve = Object::Create("Empty").Add<BezierCurve>();
    pinned.Init(8, 0);
    EXPECT_NEAR(pinned.transform.Position().x, 3, 0.02f);
}

TEST_F(Along, SplinePiecesComeInTheirModesOrder) {
    const auto nothing = [](Object& root) -> Object& { return root; };
    // Templates that are null or bring no mesh are skipped before numbering, so Rail(3), fourth in
    // its list, appears as 1. YOYO turns at either end without repeating the end piece, and seven
    // pieces of 1.6 make 11.2 of the 12. In STARTEND the first and last templates appear once and
    // the middle one repeats. A rail of 20 does not fit, which leaves the row empty.
    const struct {
        TEMPLATE_MODE mode;
        std::vector<Template<Object>> templates;
        std::vector<int> sequence;
    } cases[] = {{TEMPLATE_MODE::ORDER, {Rail(2), nothing, nullptr, Rail(3)}, {0, 1, 0, 1}},
                 {TEMPLATE_MODE::YOYO, {Rail(1.6f), Rail(1.6f), Rail(1.6f)}, {0, 1, 2, 1, 0, 1, 2}},
                 {TEMPLATE_MODE::STARTEND, {Rail(2), Rail(2), Rail(9)}, {0, 1, 1, 1, 2}},
                 {TEMPLATE_MODE::RANDOM, {Rail(20)}, {}}};
    for (const auto& [mode, templates, sequence] : cases) {
        auto& row = StraightSpline(12).object.Add<MeshAlongSplineV2>();
        row.meshTemplates = templates;
        row.templateMode = mode;
        row.stretchMeshes = true;
        row.Init();
        std::vector<int> found;
        for (const auto& piece : row.Pieces()) found.push_back(piece.templateIndex);
        EXPECT_EQ(found, sequence);
        // An empty row has no last piece to measure and must keep a neutral ratio. The others have
        // to end exactly at 12, whether their own lengths add up to less or, as with STARTEND, to
        // 17.
        if (found.empty())
            EXPECT_EQ(row.StretchRatio(), 1);
        else
            EXPECT_NEAR(row.Pieces().back().meshBender->Require<MeshRenderer>().WorldBounds().max.x, 12, 0.02f);
    }
}

TEST_F(Along, SplinePiecesGetCollidersAndDecorationsAndGoWhileDisabled) {
    auto& row = StraightSpline(5).object.Add<MeshAlongSplineV2>();
    row.meshTemplates = {Rail(2)};
    row.templateToAddOverMesh = [](Object& root) -> Object& { return root; };
    row.meshColliderTemplate = [](Object& root) -> Object& { return root.Add<Rigidbody3D>().object; };
    row.FastInit(true);
    row.UpdateMeshes();
    RunFrames(2);
    EXPECT_EQ(row.object.GetAllInChildren<Rigidbody3D>().size(), 2u);
    // At x 3.2 the ray meets the second piece, so the id on the collider must be 1 and its parent
    // that piece's decoration.
    const auto hit = Physics3D::Raycast({{3.2f, 0.1f, -5}, Axis::Forward}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object.Require<PieceColliderContainer>().id, 1);
    EXPECT_EQ(hit->collider->object.Parent(), row.Pieces()[1].decoration.Get());
    // Put away, as a room is until the climb comes back to it, they go, and come back with it.
    row.object.SetActive(false);
    // The list is empty at once, without a frame in between. After the return there are two pieces
    // and two bodies again, not four.
    EXPECT_TRUE(row.Pieces().empty());
    row.object.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(row.Pieces().size(), 2u);
    EXPECT_EQ(row.object.GetAllInChildren<Rigidbody3D>().size(), 2u);

    // The coordinates are cut towards zero in steps of a half: 1.26 becomes 1, although 1.5 is
    // nearer, and -0.74 becomes -0.5. Heights are flattened to 0. A precision of zero must still
    // give a finite direction, with its x and z kept.
    row.spline->SetNodes({{{1.26f, 3, -0.74f}, {1, 2, 3}}});
    row.dirPrecision = 0;
    row.ApplyGrid();
    EXPECT_EQ(row.spline->Nodes()[0].position, Vec3(1, 0, -0.5f));
    EXPECT_EQ(row.spline->Nodes()[0].direction, Vec3(1, 0, 3));

    row.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(row.object.ChildCount(), 0);
}

TEST_F(Along, SowingIsRepeatableAndAlwaysEnds) {
    auto& sower = StraightSpline(10).object.Add<TemplateAlongSpline>();
    sower.sownTemplate = Rail(1);
    const auto sow = [&](float spacing, float spacingRange) {
        sower.spacing = spacing;
        sower.spacingRange = spacingRange;
        sower.Sow();
        RunFrames();
        std::vector<Vec3> places;
        for (const Object* copy : sower.generated->Children()) places.push_back(copy->transform.Position());
        return places;
    };
    sower.offset = -1;
    sower.offsetRange = 1;
    const std::vector<Vec3> even = sow(2, 0);
    ASSERT_EQ(even.size(), 6u);
    // The random part pushes further out on the side of the offset, so z stays between 1 and 2 and
    // never crosses the line. Six copies stand at 0, 2, 4 and so on up to 10, both ends included.
    for (Vec3 place : even) EXPECT_NEAR(place.z, 1.5f, 0.5f);
    // Sowing again with the same numbers must give the very same places, random parts included.
    EXPECT_EQ(sow(1, 1), sow(1, 1));
    // A step between -1 and 0.5 might never reach the end, so nothing is sown. A step of 1e-9
    // would need ten billion copies over 10 units, so the count stops at MostCopies.
    EXPECT_TRUE(sow(-1, 1.5f).empty());
    EXPECT_EQ(int(sow(1e-9f, 0).size()), MostCopies);
}

TEST_F(Along, ASowerNeedsASplineAndListensToItOnlyWhileEnabled) {
    auto& stray = Object::Create("Stray").Add<TemplateAlongSpline>();
    stray.sownTemplate = Rail(1);
    stray.Sow();
    // Without a spline the container is still made, but it stays empty.
    EXPECT_EQ(stray.generated->ChildCount(), 0);

    Spline& spline = StraightSpline(10);
    auto& sower = spline.object.Add<TemplateAlongSpline>();
    for (bool enabled : {false, true}) {
        sower.SetEnabled(enabled);
        sower.DestroyAll();
        // Hands the spline its own nodes back: the shape stays the same, yet listeners are told of
        // a change. Only the enabled sower may mark itself for an update.
        spline.SetNodes(spline.Nodes());
        EXPECT_EQ(sower.toUpdate, enabled);
    }
    EXPECT_EQ(sower.object.ChildCount(), 1);
}

}  // namespace
