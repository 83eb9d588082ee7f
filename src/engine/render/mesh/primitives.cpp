/*
 * Builds the basic shapes as new meshes and keeps a few shared ones ready. Round shapes are
 * profiles of (radius, y) points that Lathe turns about y, while boxes are six separate grids bent
 * round their edges. Both lay out rows of vertices and let AppendGrid join them, so rows must run
 * to the right and upwards as seen from outside, or the faces turn inside out. SphereFor picks
 * among the shared spheres by size on the screen.
 */
#include "engine/render/mesh/primitives.h"

#include "engine/render/batch/draw_list.h"

namespace Engine::Primitives {
namespace {

constexpr int QuarterSteps = 6;
constexpr int TubeSteps = 12;
/// Each of the two faces at an edge of a rounded box takes half of the turn, in this many steps.
constexpr int BevelSteps = 3;

/// Joins the last `rows` by `columns` vertices. Seen from the front, rows run to the right and follow upwards.
void AppendGrid(Mesh::Indices& indices, std::span<const Vec3> vertices, std::size_t rows, std::size_t columns) {
    // The grid must already be at the end of `vertices`. With 2 rows of 3 starting at 0, the first
    // quad is a = 0, b = 3, c = 4, d = 1, clockwise from the lower left.
    const auto first = std::uint32_t(vertices.size() - rows * columns), width = std::uint32_t(columns);
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < width; ++column) {
            const std::uint32_t a = first + row * width + column, b = a + width, c = b + 1, d = a + 1;
            // A quad that is not flat must fold outwards, or the mesh's outline would zigzag there.
            const Vec3 facing = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            const bool foldsIn = glm::dot(facing, vertices[d] - vertices[a]) > 0;
            // Starting one corner later keeps the winding and changes only where the quad is cut.
            foldsIn ? AppendQuad(indices, b, c, d, a) : AppendQuad(indices, a, b, c, d);
        }
    }
}

/// Where the grid lines of a box's face lie along one of its sides.
std::vector<float> GridLines(float half, float radius) {
    // A sharp box needs only the two ends.
    if (radius <= 0) return {-half, half};
    std::vector<float> lines;
    for (int step = 0; step <= BevelSteps; ++step) {
        const float line =
            step == BevelSteps ? half : half - radius + radius * std::tan(Pi / 4 * float(step) / BevelSteps);
        // Growing the list at both ends keeps it in ascending order. The tangent spaces the lines
        // so that the normals turn by equal angles of 15 degrees: with half 0.5 and radius 0.2
        // they lie at about 0.3, 0.354, 0.415 and 0.5 on each side.
        lines.insert(lines.begin(), -line);
        lines.push_back(line);
    }
    return lines;
}

// Adds both ends, so `steps` + 1 points.
void AppendArc(std::vector<Vec2>& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int step = 0; step <= steps; ++step)
        profile.push_back(center + DirectionAt(Lerp(fromDegrees, toDegrees, float(step) / float(steps))) * radius);
}

MeshPtr Named(MeshPtr mesh, std::string name) {
    mesh->name = std::move(name);
    return mesh;
}

MeshPtr MakeSphere(int quarterSteps = QuarterSteps, int segments = 32) {
    std::vector<Vec2> profile;
    // From the bottom pole to the top one, in 15 degree steps for the default sphere. The radius
    // must stay 0.5, since SphereFor and MeshRenderer count on a ball one unit across.
    AppendArc(profile, {}, 0.5f, -90, 90, 2 * quarterSteps);
    MeshPtr mesh = Named(Lathe(profile, segments), "Sphere");
    mesh->isBall = true;
    return mesh;
}

MeshPtr MakeQuad() {
    auto mesh = Named(std::make_shared<Mesh>(), "Quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->uvs[0] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->normals.assign(4, -Axis::Forward);
    mesh->SetTriangles({DrawList::QuadIndices.begin(), DrawList::QuadIndices.end()});
    return mesh;
}

/// A sphere's outline strays from a circle by under half a pixel when drawn with this many segments for each square
/// root of its radius in pixels.
constexpr float SegmentsPerRootPixel = Pi;

struct SharedMeshes {
    MeshPtr sphere = MakeSphere();
    /// For smaller balls, from the smallest up, with their segments.
    std::array<std::pair<int, MeshPtr>, 2> coarserSpheres{{{16, MakeSphere(3, 16)}, {24, MakeSphere(4, 24)}}};
    MeshPtr cube = Named(Box(Vec3(1)), "Cube");
    MeshPtr quad = MakeQuad();
};

}  // namespace

MeshPtr Sphere() {
    return Use<SharedMeshes>().sphere;
}

MeshPtr SphereFor(float pixelsAcross) {
    // A side of an n-gon strays from its circle by about r * Pi² / (2n²), which is half a pixel
    // when n is Pi * sqrt(r). At 50 pixels across this asks for 15.7 segments, which the
    // 16-segment sphere meets; at 100 it asks for 22.2 and gets 24. Beyond the coarser ones, the
    // finest sphere serves for any size.
    const float segments = SegmentsPerRootPixel * std::sqrt(std::max(pixelsAcross, 0.f) / 2);
    for (const auto& [enough, sphere] : Use<SharedMeshes>().coarserSpheres)
        if (segments <= float(enough)) return sphere;
    return Sphere();
}

MeshPtr Cube() {
    return Use<SharedMeshes>().cube;
}

MeshPtr Quad() {
    return Use<SharedMeshes>().quad;
}

MeshPtr Box(Vec3 size) {
    return RoundedBox(size, 0);
}

MeshPtr RoundedBox(Vec3 size, float radius) {
    const Vec3 half = glm::abs(size) / 2.f;
    // A larger radius would cross the bounds of the clamp to the core below.
    radius = Clamp(radius, 0, std::min({half.x, half.y, half.z}));
    auto mesh = Named(std::make_shared<Mesh>(), "Box");
    std::vector<Vec3> vertices;
    Mesh::Indices indices;
    for (const Vec3& normal : {-Axis::Forward, Axis::Forward, -Axis::Right, Axis::Right, -Axis::Up, Axis::Up}) {
        // The top and bottom faces cannot use y as their own upward direction.
        const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
        const Vec3 right = glm::cross(normal, up);
        const auto halfAlong = [&](Vec3 axis) { return glm::dot(half, glm::abs(axis)); };
        const std::vector<float> xs = GridLines(halfAlong(right), radius), ys = GridLines(halfAlong(up), radius);
        for (const float y : ys) {
            for (const float x : xs) {
                const Vec3 onBox = normal * halfAlong(normal) + right * x + up * y;
                // The core is the box shrunk by the radius, and each vertex sits one radius out
                // from its nearest point. For a unit box with radius 0.2, the corner (0.5, 0.5,
                // 0.5) has its core at 0.3 and ends at about 0.415 on each axis. With radius 0 the
                // two points coincide and give no direction, so the face's normal is used.
                const Vec3 core = glm::clamp(onBox, radius - half, half - radius);
                mesh->normals.push_back(radius > 0 ? Normalized(onBox - core) : normal);
                mesh->uvs[0].push_back({InverseLerp(xs.front(), xs.back(), x), InverseLerp(ys.front(), ys.back(), y)});
                vertices.push_back(core + mesh->normals.back() * radius);
            }
        }
        AppendGrid(indices, vertices, ys.size(), xs.size());
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

MeshPtr Cylinder(float radius, float height) {
    const Vec2 low{radius, -height / 2}, high{radius, height / 2};
    // The doubled points part the flat caps from the round side. The strips between their copies
    // have no area, and MeshTopology drops those triangles.
    return Named(Lathe(std::array{Vec2(0, low.y), low, low, high, high, Vec2(0, high.y)}), "Cylinder");
}

MeshPtr Capsule(float radius, float height) {
    // A height below twice the radius leaves no straight part, and the shape becomes a ball. The
    // defaults give 0.5, so the top is at 0.5 + 0.5 = 1.
    const float reach = std::max(height / 2 - radius, 0.f);
    std::vector<Vec2> profile;
    AppendArc(profile, {0, -reach}, radius, -90, 0, QuarterSteps);
    AppendArc(profile, {0, reach}, radius, 0, 90, QuarterSteps);
    return Named(Lathe(profile), "Capsule");
}

MeshPtr Cone(float radius, float height) {
    const Vec2 rim{radius, -height / 2};
    // Only the rim is doubled; the tip takes the slope of the side.
    return Named(Lathe(std::array{Vec2(0, rim.y), rim, rim, Vec2(0, height / 2)}), "Cone");
}

MeshPtr Torus(float radius, float tubeRadius) {
    std::vector<Vec2> profile;
    // The seam of the tube ends up at the back.
    AppendArc(profile, {radius, 0}, tubeRadius, 90, 450, TubeSteps);
    auto mesh = Named(std::make_shared<Mesh>(), "Torus");
    // The quarter turn lays the axis along z, so that the hole faces the camera.
    mesh->Append(*Lathe(profile), TRS({}, AngleAxis(90, Axis::Right), Vec3(1)));
    return mesh;
}

MeshPtr Lathe(std::span<const Vec2> profile, int segments) {
    if (profile.size() < 2 || segments < 3) throw std::invalid_argument("A lathe needs two points and three segments");
    auto mesh = Named(std::make_shared<Mesh>(), "Lathe");
    std::vector<Vec3> vertices;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec2 point = profile[i];
        // The ends have a neighbour on one side only and take their slope from it. So does each
        // copy of a doubled point, which is what makes its edge sharp.
        const Vec2 before = profile[i > 0 ? i - 1 : i], after = profile[std::min(i + 1, profile.size() - 1)];
        const Vec2 along = Normalized(Normalized(point - before) + Normalized(after - point));
        for (int segment = 0; segment <= segments; ++segment) {
            // The seam is at the back, so the middle of a texture faces the camera.
            const Vec2 out = DirectionAt(90 + 360.f * float(segment % segments) / float(segments));
            // The remainder puts the last column exactly on the first, so the seam closes; it is a
            // separate vertex because its u is 1 and not 0.
            vertices.push_back({out.x * point.x, point.y, out.y * point.x});
            // The normal is the profile's direction turned a quarter: a profile going straight up
            // faces out, and one going outwards faces down.
            mesh->normals.push_back({out.x * along.y, -along.x, out.y * along.y});
            // v counts points, not distance: a cylinder's side, between points 2 and 3 of 0 to 5,
            // spans 0.4 to 0.6.
            mesh->uvs[0].push_back({float(segment) / float(segments), float(i) / float(profile.size() - 1)});
        }
    }
    Mesh::Indices indices;
    AppendGrid(indices, vertices, profile.size(), segments + 1);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

}  // namespace Engine::Primitives
