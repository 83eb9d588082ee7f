/*
 * Builds cushions and reliefs from outlines and checks that what is seen and what balloons collide
 * with agree. Cushions carry a 2D collider on the same object as their mesh, so they are probed at
 * points and by their rim. Reliefs carry only a 3D collider and lie behind the plane of play, so
 * balloons must pass in front of them.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "gameplay/pieces/piece_test.h"
#include "gameplay/surfaces/wall.h"
#include "geometry/extrusion/smooth_polygon_extrusion.h"
#include "startup/config/constants.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {
namespace {

using ExtrudedPieces = PieceTest;

TEST_F(ExtrudedPieces, ACushionIsBlownUpWithItsOwnSettingsAndBalloonsMeetTheRimItWasMadeFrom) {
    // One cushion and what its collider must look like. Both points are offsets from the cushion's
    // own centre: a wall must be found at the first and none at the second. The last field is the
    // number of vertices in the collider's first path.
    struct Case {
        const char* cushion;
        Vec2 solid;
        Vec2 open;
        std::size_t rimPoints;
    };
    // The bow tie's long edges cross at x = -1, since -0.6 + 0.3 * 2 = 0. The left loop is then 2
    // long and 1.2 high, the right one 3 long and 1.8 high, so cleaning keeps the right one and
    // (-2.5, 0) falls open. In the last case the rim has 2 * (20 + 5) = 50 points.
    const Case cases[] = {
        // A dent 0.1 deep in the underside is simplified away, and the rim runs straight under it.
        {R"("outline": [[-3, -0.8], [0, -0.7], [3, -0.8], [3, 0.8], [-3, 0.8]], "simplify": 0.2)",
         {0, -0.75f},
         {0, -0.9f},
         4},
        {R"("outline": [[-3, -0.8], [0, -0.7], [3, -0.8], [3, 0.8], [-3, 0.8]])", {0, -0.65f}, {0, -0.75f}, 5},
        // A bow tie keeps only its larger loop once cleaned, and both without.
        {R"("outline": [[-3, -0.6], [2, 0.9], [2, -0.9], [-3, 0.6]], "clean": true)", {1.5f, 0}, {-2.5f, 0}, 3},
        {R"("outline": [[-3, -0.6], [2, 0.9], [2, -0.9], [-3, 0.6]])", {-2.5f, 0}, {-0.5f, 0.5f}, 3},
        // Cut into edges of 0.3: 20 on each long side and 5 on each short one.
        {R"("outline": [[-3, -0.8], [3, -0.8], [3, 0.8], [-3, 0.8]], "edge": 0.3,
            "holes": [[[-0.4, -0.4], [0.4, -0.4], [0.4, 0.4], [-0.4, 0.4]]])",
         {0.8f, 0},
         {0, 0},
         50},
    };
    std::string pieces;
    // All cushions share one room, at heights 3.4, 1.6, -0.2, -2 and -3.8. The step of 1.8 is
    // twice the largest half height, 0.9, so neighbours at most touch and a probe meets only its
    // own cushion.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        pieces += fmt::format(R"({}{{"kind": "cushion", "at": [0, {}], {}}})", i ? ", " : "", 3.4f - 1.8f * float(i),
                              cases[i].cushion);
    Play(fmt::format(R"({{"lock": 30, "pieces": [{}]}})", pieces));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& each = cases[i];
        // Must follow the same formula as the heights written into the JSON, or the probes would
        // land on another cushion.
        const Vec2 at(0, 3.4f - 1.8f * float(i));
        const SmoothPolygonExtrusion& cushion = Piece<SmoothPolygonExtrusion>(int(i));
        const MeshRenderer* pillow = cushion.object.GetInChildren<MeshRenderer>();
        ASSERT_NE(pillow, nullptr) << each.cushion;
        EXPECT_EQ(pillow->object.name, "SmoothPolygonExtrusion");
        EXPECT_EQ(pillow->object.Parent(), &cushion.object) << "the component's own parent for the mesh";
        EXPECT_EQ(pillow->SharedMaterial(), cushion.settings.material);
        const Collider2D* solid = WallAt(at + each.solid);
        ASSERT_NE(solid, nullptr) << each.cushion;
        EXPECT_EQ(&solid->object, &pillow->object);
        EXPECT_EQ(WallAt(at + each.open), nullptr) << each.cushion;
        // Only the first path is counted, so the hole of the last case adds nothing to its 50.
        const auto& paths = pillow->object.Require<PolygonCollider2D>().Paths();
        EXPECT_EQ(paths.front().size(), each.rimPoints) << each.cushion;
        // Mirrored about its plane, so it swells towards the camera as much as away from it.
        const Bounds& bounds = pillow->mesh->GetBounds();
        EXPECT_GT(bounds.max.z, 0.1f) << each.cushion;
        EXPECT_NEAR(bounds.min.z, -bounds.max.z, 1e-4f);
    }
}

TEST_F(ExtrudedPieces, ACushionAcrossTheRoomHoldsABalloonUnderIt) {
    Play(R"({"lock": 30, "pieces": [{"kind": "cushion", "edge": 0.3,
        "outline": [[-4.6, 1], [0, 0], [4.6, 1], [4.6, 2], [-4.6, 2]]}]})");
    // The underside dips to 0 in the middle and climbs to 1 at the sides, so a balloon that stays
    // below it cannot get its centre above 1.
    Balloon& balloon = Float({1, -3}, 1.5f, 3);
    RunSeconds(3);
    EXPECT_LT(InRoom(balloon.transform).y, 1) << "held under the cushion";
}

TEST_F(ExtrudedPieces, AReliefStandsInTheBackdropOnAKinematic3DBodyAndBalloonsRiseInFrontOfIt) {
    Play(R"({"lock": 30, "pieces": [{"kind": "relief", "outline": [[-4.6, -1], [4.6, -1], [4.6, 1], [-4.6, 1]]},
        {"kind": "relief", "form": "extruded", "depth": 0.9, "outline": [[-2, 3], [2, 3], [0, 4]]}]})");
    std::vector<Object*> reliefs;
    // The search covers the room's direct children only; the body and mesh are then looked up
    // inside each relief.
    for (Object* child : Room().object.Children())
        if (child->name == "relief") reliefs.push_back(child);
    ASSERT_EQ(reliefs.size(), 2u);
    for (Object* relief : reliefs) {
        const Rigidbody3D* body = relief->GetInChildren<Rigidbody3D>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic);
        EXPECT_NE(body->object.Get<MeshCollider3D>(), nullptr);
        EXPECT_EQ(relief->GetInChildren<Collider2D>(), nullptr) << "it stops nothing";
        const MeshRenderer& renderer = body->object.Require<MeshRenderer>();
        float nearest = std::numeric_limits<float>::max();
        // Each vertex goes from mesh space to the world and then into the room's space, where play
        // lies at z = 0. The smallest z being above 0 puts the whole mesh behind it, not just its
        // centre.
        for (const Vec3& vertex : renderer.mesh->Vertices())
            nearest =
                std::min(nearest, Room().transform.InverseTransformPoint(renderer.transform.TransformPoint(vertex)).z);
        EXPECT_GT(nearest, 0) << "behind the plane of play";
    }
    EXPECT_EQ(WallAt({0, 0}), nullptr);

    Balloon& balloon = Float({1, -3}, 1.5f, 3);
    RunSeconds(3);
    // The balloon started at -3 and has passed 1, the upper edge of the first relief.
    EXPECT_GT(InRoom(balloon.transform).y, 1) << "it rose past the relief";
}

}  // namespace
}  // namespace Testing
