/*
 * Checks the geometry of generated meshes: that solids are closed and face outwards, that small
 * balls use fewer faces, and that appending keeps vertex data together. Much of it reads the
 * mesh's topology, where an edge with no second triangle marks a hole.
 */
#include "engine/render/mesh/mesh_topology.h"
#include "engine/render/mesh/primitives.h"
#include "support/world_test.h"

using namespace Engine;

namespace {

class MeshTest : public Testing::WorldTest {};

TEST_F(MeshTest, SolidPrimitivesAreClosedAndFaceOutwards) {
    const auto mirrored = std::make_shared<Mesh>();
    // One negative factor mirrors the cone and would turn it inside out unless Append turns its
    // triangles round. The factor of 2 doubles its volume from Pi / 12 to Pi / 6.
    mirrored->Append(*Primitives::Cone(), TRS({}, Euler(30, 0, 0), {-1, 2, 1}));
    const struct {
        MeshPtr mesh;
        float volume;
    } cases[] = {{Primitives::Sphere(), Pi / 6},
                 {Primitives::Box({1, 2, 3}), 6},
                 {Primitives::RoundedBox({2, 2, 2}, 5), Pi * 4 / 3},
                 {Primitives::Cylinder(1, 2), 2 * Pi},
                 {Primitives::Capsule(1, 3), Pi + Pi * 4 / 3},
                 {Primitives::Torus(2, 1), 4 * Pi * Pi},
                 {mirrored, Pi / 6}};

    for (const auto& [mesh, expected] : cases) {
        SCOPED_TRACE(mesh->name);
        const std::vector<Vec3>& at = mesh->Vertices();
        float volume = 0;
        int againstNormal = 0;
        for (const MeshTopology::Triangle& triangle : mesh->Topology().triangles) {
            const auto [a, b, c] = triangle.corners;
            const Vec3 facing = glm::cross(at[b] - at[a], at[c] - at[a]);
            // Adds the signed volume of the tetrahedron between the origin and the triangle. For a
            // closed mesh the sum is its volume, and it comes out negative if the faces point
            // inwards.
            volume += glm::dot(at[a], facing) / 6;
            againstNormal += glm::dot(facing, mesh->normals[a]) <= 0;
        }
        // Flat faces cut the curves short, hence the margin of 6 percent.
        EXPECT_NEAR(volume, expected, expected * 0.06f);
        EXPECT_EQ(againstNormal, 0);
        EXPECT_TRUE(std::ranges::none_of(mesh->Topology().edges,
                                         [](const auto& edge) { return edge[1].triangle == MeshTopology::None; }));
    }
}

TEST_F(MeshTest, ASmallerBallGetsAClosedSphereOfFewerFacesThatLooksAsRound) {
    std::size_t fewest = 0;
    // Sizes must rise, as each sphere is compared with the face count of the one before.
    for (const float across : {10.f, 40.f, 100.f}) {
        SCOPED_TRACE(across);
        const MeshPtr sphere = Primitives::SphereFor(across);
        EXPECT_TRUE(sphere->isBall);
        const auto onEquator =
            std::ranges::count_if(sphere->Vertices(), [](Vec3 at) { return std::abs(at.y) < 1e-4f; });
        // The seam holds one corner twice.
        const float segments = float(onEquator - 1);
        // This is how far the middle of a flat side falls short of the true circle. At 100 across,
        // 23 segments are enough: 50 * (1 - cos(Pi / 23)) is about 0.47.
        EXPECT_LE(across / 2 * (1 - std::cos(Pi / segments)), 0.5f);
        EXPECT_TRUE(std::ranges::none_of(sphere->Topology().edges,
                                         [](const auto& edge) { return edge[1].triangle == MeshTopology::None; }));
        EXPECT_GE(sphere->Topology().triangles.size(), fewest);
        fewest = sphere->Topology().triangles.size();
    }
    EXPECT_LT(Primitives::SphereFor(10)->Topology().triangles.size(),
              Primitives::Sphere()->Topology().triangles.size());
    // Beyond that, balls take the finest.
    EXPECT_EQ(Primitives::SphereFor(300), Primitives::Sphere());
}

TEST_F(MeshTest, AppendingKeepsEveryChannelInStep) {
    Mesh painted = *Primitives::Quad();
    painted.colors.assign(4, Color::Black);
    Mesh mesh = *Primitives::Sphere();
    const int before = mesh.VertexCount();
    mesh.Append(painted, TRS({3, 0, 0}, {}, Vec3(1)), 1);

    EXPECT_FALSE(mesh.isBall);
    ASSERT_THAT(mesh.colors, testing::SizeIs(before + 4));
    // The sphere's vertices come first and are filled up with white, so that colours and vertices
    // still match by index.
    EXPECT_EQ(mesh.colors[before - 1], Color::White);
    EXPECT_EQ(mesh.colors[mesh.Triangles(1).front()], Color::Black);
    // The quad is one unit wide and centred at x = 3.
    EXPECT_FLOAT_EQ(mesh.GetBounds().max.x, 3.5f);

    mesh.RecalculateNormals();
    EXPECT_THAT(mesh.normals.back(), Testing::IsNear(-Axis::Forward, 1e-5f));
}

}  // namespace
