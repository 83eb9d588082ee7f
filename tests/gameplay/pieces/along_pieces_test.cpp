/*
 * Builds rooms from JSON pieces that follow a curve or an outline, and checks where the results
 * stand, what they stop and what they show. Most tests play a small room through Play, find solid
 * things with WallAt and measure in the room's own space with InRoom, so the expected numbers can
 * be read straight against the JSON. The last tests cover the stars of the end rooms and the
 * errors of malformed pieces, which are built without playing a room.
 */
#include "engine/core/instantiate.h"
#include "engine/core/math/random.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/flat/sprite_renderer.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/room/level_end.h"
#include "gameplay/obstacles/collectible_star.h"
#include "gameplay/pieces/piece_test.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/surfaces/surface.h"
#include "gameplay/surfaces/wall.h"
#include "geometry/along/mesh_along_spline_v2.h"
#include "geometry/along/template_along_curve.h"
#include "geometry/along/template_along_spline.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/extrusion/polygon_extrusion_clone.h"
#include "startup/config/constants.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {
namespace {

using AlongPieces = PieceTest;

TEST_F(AlongPieces, ARowLaysRealPiecesAlongItsCurveEachAGapOnAndStopsAtItsEnd) {
    Play(R"({"lock": 30, "pieces": [{"kind": "row", "points": [[-4, -1], [4, -1]], "gap": 1,
        "pieces": [{"kind": "peg"}, {"kind": "block", "size": [1, 0.5]}]}]})");
    // Each stands one length and a gap past the one before, and one gap further on again.
    std::vector<Wall*> laid = Room().object.GetAllInChildren<Wall>();
    // The room has walls of its own, so only those that hang under a curve are kept, which are the
    // ones that the row laid.
    std::erase_if(laid, [](const Wall* wall) { return !wall->object.GetInParents<BezierCurve>(); });
    ASSERT_EQ(laid.size(), 4u);
    // Peg and block take turns. Each step is 2, a length of 1 and a gap of 1; the next would stand
    // at 5.5, past the curve's end at 4, so four are laid.
    const float expected[] = {-2.5f, -0.5f, 1.5f, 3.5f};
    for (std::size_t i = 0; i < laid.size(); ++i) {
        EXPECT_THAT(InRoom(laid[i]->transform), IsNear(Vec2(expected[i], -1), 0.02f)) << i;
        // Flat in the room, turned with the curve: the block lies along it.
        EXPECT_THAT(laid[i]->transform.Rotation() * Axis::Forward, IsNear(Axis::Forward, 1e-3f));
        EXPECT_THAT(laid[i]->transform.Rotation() * Axis::Right, IsNear(Axis::Right, 1e-3f));
        EXPECT_EQ(WallAt({expected[i], -1}), laid[i]->object.GetInChildren<Collider2D>());
    }
    // Halfway between the peg at -2.5 and the block at -0.5, where the gap has to let a balloon's
    // edge through.
    EXPECT_EQ(WallAt({-1.5f, -1}), nullptr);
    // The block is 1 long and centred on -0.5, so it reaches from -1 to 0 and this point lies just
    // inside its end.
    EXPECT_NE(WallAt({-0.05f, -1}), nullptr);
    // Lying along the row, the block is 0.25 high on each side and ends at -0.75. Standing across
    // it, it would reach -0.5 and cover this point.
    EXPECT_EQ(WallAt({-0.5f, -0.6f}), nullptr) << "the block lies along the row, not across it";
}

TEST_F(AlongPieces, RailsAndChainsStopBalloonsAlongTheirWholeLengthAndAreDrawn) {
    Play(R"({"lock": 30, "pieces": [{"kind": "rail", "points": [[-4.6, 2], [0, 3], [4.6, 2]]},
        {"kind": "chain", "points": [[-4.6, -2], [0, -1], [4.6, -2]]},
        {"kind": "rail", "points": [[-4.6, -5.6], [4.6, -5]]}]})");
    // Halfway along the rail, between its ends at -5.6 and -5.
    EXPECT_NE(WallAt({0, -5.3f}), nullptr) << "a straight rail, whose outline is all in line";
    for (const float y : {2.f, -2.f}) {
        // The three points lie on a parabola: 21.16 is 4.6 squared, so the height is y + 1 in the
        // middle and y at both ends. At x = 2 it is about y + 0.81.
        for (float x : {-4.3f, -2.f, 0.f, 2.f, 4.3f})
            EXPECT_NE(WallAt({x, y + 1 - x * x / 21.16f}), nullptr) << x << ", " << y;
        // The middle of the curve is at y + 1, so these points lie 0.6 above and below it: the
        // piece is a thin strip and does not fill the space under its arch.
        EXPECT_EQ(WallAt({0, y + 1.6f}), nullptr);
        EXPECT_EQ(WallAt({0, y + 0.4f}), nullptr);
    }
    // A room above the next one is put away once the opening pan has passed it, and comes back as the climb nears.
    for (const bool putAway : {false, true}) {
        // Switching the room off and on again makes the second pass check that the bent meshes
        // survive being put away, not only that they were built once.
        if (putAway) {
            Room().object.SetActive(false);
            RunFrames();
            Room().object.SetActive(true);
            RunFrames(2);
        }
        for (const Wall* wall : Room().object.GetAllInChildren<Wall>()) {
            if (wall->object.name != "rail" && wall->object.name != "chain") continue;
            // Summed over the renderers below the piece, because the bent shape may be split among
            // several; a renderer without a mesh adds nothing.
            std::size_t vertices = 0;
            for (const MeshRenderer* renderer : wall->object.GetAllInChildren<MeshRenderer>())
                if (renderer->mesh) vertices += renderer->mesh->Vertices().size();
            EXPECT_GT(vertices, 500u) << wall->object.name << " is bent along its curve, in many pieces, put away "
                                      << putAway;
        }
    }

    Balloon& balloon = Float({1, -4}, 1.5f, 3);
    RunSeconds(2);
    // Above x = 1 the chain hangs at about -1.05. A balloon that had slipped through it would be
    // higher than this after two seconds.
    EXPECT_LT(InRoom(balloon.transform).y, -1.9f) << "held under the chain";
}

TEST_F(AlongPieces, AClonedLedgeIsSolidWhereItWasMovedToAndShowsTheSameMesh) {
    Play(R"({"lock": 30, "pieces": [{"kind": "ledge",
        "outline": [[-4.6, 1, "corner"], [-2.6, 0.6], [-2, -0.2], [-2.8, -1], [-4.6, -1.4, "corner"]],
        "clones": [{"at": [0, -3.5]}, {"at": [6.6, 0], "angle": 180}]}]})");
    const Collider2D* original = WallAt({-3.5f, 0});
    ASSERT_NE(original, nullptr);
    const std::vector<PolygonExtrusionClone*> clones = Room().object.GetAllInChildren<PolygonExtrusionClone>();
    ASSERT_EQ(clones.size(), 2u);
    // The probe (-3.5, 0) moves with each clone. The first shifts it by -3.5 in height. The second
    // turns it half round about the outline's middle (-3.3, -0.2), to (-3.1, -0.4), and then
    // shifts it by 6.6, to (3.5, -0.4).
    for (const auto& [clone, point] : {std::pair{clones[0], Vec2(-3.5f, -3.5f)}, {clones[1], Vec2(3.5f, -0.4f)}}) {
        ASSERT_EQ(clone->goClones.size(), 1u);
        const Collider2D* solid = WallAt(point);
        ASSERT_NE(solid, nullptr) << point.x;
        // The solid found must be the clone's own object, not the original ledge reaching that
        // far.
        EXPECT_EQ(&solid->object, clone->goClones.front().Get());
        EXPECT_EQ(solid->Material().friction, 0) << "as slippery as the ledge";
        // Comparing the mesh itself, not its contents, shows that clone and ledge share one mesh
        // and none is built per clone.
        EXPECT_EQ(solid->object.Require<MeshRenderer>().mesh, original->object.Require<MeshRenderer>().mesh);
    }
    // A half turn sends right to left, so the angle reaches the picture as well as the collider.
    EXPECT_THAT(clones[1]->goClones.front()->transform.Rotation() * Axis::Right, IsNear(-Axis::Right, 1e-3f));
}

TEST_F(AlongPieces, APictureOnAWallStandsOutOfItWhicheverWayTheOutlineRuns) {
    // The second outline is the first turned half round, so its decor lands on a bottom edge and
    // on a side facing left, where the first has a top edge and a side facing right.
    Play(R"({"lock": 30, "pieces": [
        {"kind": "ledge", "corners": true, "outline": [[-4.6, 1], [-2, 1], [-2, -1], [-4.6, -1]],
         "decor": [{"picture": "flower", "along": 0.1}, {"picture": "tuft", "along": 0.35}]},
        {"kind": "ledge", "corners": true, "outline": [[4.6, -1], [2, -1], [2, 1], [4.6, 1]],
         "decor": [{"picture": "flower", "along": 0.1}, {"picture": "tuft", "along": 0.35}]}]})");
    const std::vector<TemplateAlongCurve*> pinned = Room().object.GetAllInChildren<TemplateAlongCurve>();
    ASSERT_EQ(pinned.size(), 4u);
    for (const TemplateAlongCurve* pin : pinned) {
        const Vec2 at = InRoom(pin->transform);
        // The way out is worked out from the position alone: up on the top edge at 1, down on the
        // bottom edge at -1, otherwise towards the middle of the room. A picture on the side at x
        // = -2 must point to (1, 0).
        const Vec2 outward = at.y > 0.99f ? Vec2(0, 1) : at.y < -0.99f ? Vec2(0, -1) : Vec2(at.x < 0 ? 1 : -1, 0);
        EXPECT_THAT(Vec2(pin->transform.Rotation() * Axis::Up), IsNear(outward, 1e-3f)) << at.x << ", " << at.y;
        EXPECT_THAT(pin->transform.Rotation() * Axis::Forward, IsNear(Axis::Forward, 1e-3f));
        EXPECT_NE(pin->object.GetInChildren<SpriteRenderer>(), nullptr);
        EXPECT_EQ(pin->object.GetInChildren<Collider2D>(), nullptr) << "it stops nothing";
    }
}

TEST_F(AlongPieces, SownCopiesFollowTheirSplineAndLeaveTheLevelsRandomnessAlone) {
    Play(R"({"lock": 30})");
    const Json entry = Json::Parse(R"({"kind": "sown", "points": [[-4, -2], [4, -2]], "picture": "leaf",
        "spacing": 2, "spin": false})");
    // Copied after the room is built and before the sowing, so draws made by the level itself do
    // not count.
    const Random before = Random::Shared();
    Instantiate("Sown", &Room().object, [&](Object& root) { Pieces::Add(root, entry); });
    RunFrames(1);
    Random expected = before;
    // Both generators give their next value. They agree only if the sowing and the frame after it
    // left the shared one where it was.
    EXPECT_EQ(Random::Shared().Value(), expected.Value());

    const std::vector<TemplateAlongSpline*> sowers = Room().object.GetAllInChildren<TemplateAlongSpline>();
    ASSERT_EQ(sowers.size(), 1u);
    const std::vector<SpriteRenderer*> copies = sowers.front()->generated->GetAllInChildren<SpriteRenderer>();
    // A spacing of 2 over a length of 8 makes four steps, and with a copy at both ends that is
    // five, at -4, -2, 0, 2 and 4.
    ASSERT_EQ(copies.size(), 5u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_NEAR(InRoom(copies[i]->transform).x, -4 + 2 * float(i), 0.02f);
        EXPECT_THAT(copies[i]->transform.Rotation() * Axis::Forward, IsNear(Axis::Forward, 1e-3f)) << "flat";
    }
    EXPECT_EQ(sowers.front()->object.GetInChildren<Collider2D>(), nullptr);
}

TEST_F(AlongPieces, EachTypeOfDraggingZoneIsAZoneThatTheBalloonCodeFinds) {
    const std::pair<const char*, ESurfaceType> cases[] = {{"syrup", ESurfaceType::DANGEROUS},
                                                          {"star", ESurfaceType::STAR},
                                                          {"speedupMoving", ESurfaceType::SPEEDUP_MOVING},
                                                          {"speedupInflating", ESurfaceType::SPEEDUP_INFLATING},
                                                          {"multiplier", ESurfaceType::MULTIPLIER}};
    std::string pieces;
    // The zones are centred on x = -4, -2, 0, 2 and 4 and are 1.2 wide, which leaves 0.8 free
    // between neighbours so that a probe cannot hit two.
    for (int i = 0; i < 5; ++i)
        pieces += fmt::format(R"({}{{"kind": "syrup", "type": "{}", "corners": true, "at": [{}, -3],
            "outline": [[-0.6, -1], [0.6, -1], [0.6, 1], [-0.6, 1]]}})",
                              i ? ", " : "", cases[i].first, 2 * i - 4);
    Play(R"({"lock": 30, "pieces": [)" + pieces + "]}");
    for (int i = 0; i < 5; ++i) {
        const Vec3 middle = Room().transform.TransformPoint({float(2 * i - 4), -3, 0});
        // The search is limited to the surface layer, so a wall or a balloon at the same point
        // cannot be taken for the zone.
        const Collider2D* zone = Physics2D::OverlapPoint(Vec2(middle), {.layers = LayerMask::Of(LayersInt::SURFACE)});
        ASSERT_NE(zone, nullptr) << cases[i].first;
        // The collider may sit on a child of the surface, hence the search upwards through the
        // parents.
        const auto* found = zone->object.GetInParents<Gonflo::Surface>();
        ASSERT_NE(found, nullptr);
        const Gonflo::Surface& surface = *found;
        EXPECT_EQ(surface.eSurfaceType, cases[i].second) << cases[i].first;
        EXPECT_TRUE(surface.ContainsPoint(middle));
        // One to the right is past the zone's edge at 0.6 and short of the next zone, which begins
        // at 1.4.
        EXPECT_FALSE(surface.ContainsPoint(middle + Vec3(1, 0, 0)));
    }
}

TEST_F(AlongPieces, EveryOtherLevelEndsInARoomOfStars) {
    EnterLevel(1);
    for (int level : {1, 2, 3, 4}) {
        // EnterLevel has already loaded level 1, so only the later ones are loaded again, within
        // the same boot.
        if (level > 1) ReloadAt(level);
        const std::vector<CollectibleStar*> stars = Game().levelEnd->object.GetAllInChildren<CollectibleStar>();
        // A star that belongs to the chest is not loose in the room and may be there at any level,
        // so it is left out of the count.
        const auto loose = std::ranges::count_if(stars, [](const CollectibleStar* star) { return !star->isChest; });
        EXPECT_EQ(loose, level % 2 == 0 ? 3 : 0) << level;
    }
}

TEST_F(AlongPieces, AMalformedPieceAlongACurveSaysWhereItIsWrong) {
    // Each entry pairs a piece with one mistake and the name of the field that the error must
    // mention. A mistake inside a row is named with its index, as in pieces[0].at.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": "row", "points": [[0, 0], [1, 0]], "pieces": [{"kind": "enemy"}]})", "pieces[0].kind"},
        {R"({"kind": "row", "points": [[0, 0], [1, 0]], "pieces": [{"kind": "peg", "at": [1, 1]}]})", "pieces[0].at"},
        {R"({"kind": "row", "points": [[0, 0], [1, 0]], "pieces": [{"kind": "peg", "radius": 0}]})", "radius"},
        {R"({"kind": "row", "points": [[0, 0], [1, 0]], "pieces": []})", "pieces"},
        {R"({"kind": "row", "points": [[0, 0], [1, 0]], "gap": -0.5, "pieces": [{"kind": "peg"}]})", "gap"},
        {R"({"kind": "rail", "points": [[0, 0], [0, 0]]})", "points"},
        {R"({"kind": "chain", "points": [[0, 0]]})", "points"},
        {R"({"kind": "sown", "points": [[0, 0], [1, 0]], "picture": "tree"})", "picture"},
        {R"({"kind": "ledge", "outline": [[0, 0], [1, 0], [0, 1]], "decor": [{"picture": "leaf", "along": 2}]})",
         "along"},
        {R"({"kind": "ledge", "outline": [[0, 0], [1, 0], [0, 1]], "clones": [{"at": [1, 0], "flip": true}]})", "flip"},
        {R"({"kind": "syrup", "type": "honey", "outline": [[0, 0], [1, 0], [0, 1]]})", "type"}};
    Boot();
    for (const auto& [text, place] : cases) {
        // The JSON is parsed here, when the lambda is made, so text that does not parse would fail
        // the test outside the check below. What has to throw is the building of the piece.
        const auto build = [entry = Json::Parse(text, "bad.json")](Object& root) { Pieces::Add(root, entry); };
        // The message must name both the file given to the parser and the faulty field, so an
        // error found while building can still be traced to its source.
        EXPECT_THAT([&] { Instantiate("Room", nullptr, build); },
                    testing::ThrowsMessage<JsonError>(
                        testing::AllOf(testing::HasSubstr("bad.json"), testing::HasSubstr(place))))
            << text;
    }
}

}  // namespace
}  // namespace Testing
