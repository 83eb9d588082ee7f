/*
 * Turns a mesh into screen triangles for a draw list, with outlines, softened edges and shadows.
 * The constructor projects the vertices and decides which triangles show; Paint and PaintShadow
 * then work through the sub-meshes one at a time. Both gather geometry in the shared `vertices`
 * and `indices`, which Submit hands over and empties. FindBorders must run before AddBand, which
 * reads the borders and bisectors it leaves, and FindImage before Shade, which reads `image`.
 */
#include "engine/render/mesh/mesh_painter.h"

#include "engine/render/batch/batch.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/view.h"

namespace Engine {
namespace {

// The width in pixels of the strip over which an edge fades out.
constexpr float FeatherPixels = 1;
// Points with a smaller w lie at or behind the camera, where dividing by w gives no usable
// position.
constexpr float MinW = 1e-4f;
/// At a sharp corner a band is at most this many times as wide.
constexpr float MaxMitre = 2;
/// The cosine between two normals below which their common edge shows.
constexpr float CreaseCosine = 0.95f;

// Texture and progress come before gloss, so a glossy surface with either of them still gets the
// Textured shader. Its gloss travels in the vertex parameters.
Shader ShaderFor(const Surface& surface) {
    return surface.texture || surface.progress ? Shader::Textured : surface.gloss > 0 ? Shader::Glossy : Shader::Flat;
}

/// The part of a convex polygon that lies above a height, or below it when `side` is -1.
template <class Corner>
std::vector<Corner> Cut(const std::vector<Corner>& polygon, float height, float side) {
    // Walks round the edges, keeping the corners inside and adding one where an edge crosses the
    // height. Heights 0, 0 and 2 cut at 1 leave three corners above and four below. A corner
    // exactly on the height counts as inside for both sides.
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const bool inside = (a.height - height) * side >= 0;
        if (inside) kept.push_back(a);
        if (inside == ((b.height - height) * side >= 0)) continue;
        // One end is inside and the other is not, so the two heights differ and the division is
        // sound.
        const float t = InverseLerp(a.height, b.height, height);
        kept.push_back({Lerp(a.clip, b.clip, t), Lerp(a.normal, b.normal, t), Lerp(a.uv, b.uv, t),
                        Lerp(a.color, b.color, t), height});
    }
    return kept;
}

}  // namespace

MeshPainter::MeshPainter(const Batch& batch, const View& view, const Mesh& mesh, std::span<const Surface> surfaces)
    : list(batch.List()),
      view(view),
      mesh(mesh),
      topology(mesh.Topology()),
      surfaces(surfaces),
      tint(batch.GetTint()),
      placement(batch.GetTransform()),
      normalToView(NormalMatrix(view.worldToView * placement)) {
    // `clips` and `facings` run parallel to the mesh's vertices and the topology's triangles, and
    // later steps index them that way. FindFacings reads `clips`, so it comes last.
    const Mat4 toClip = view.worldToClip * placement;
    middle = toClip * Vec4(mesh.GetBounds().Center(), 1);
    clips.reserve(mesh.Vertices().size());
    for (const Vec3& vertex : mesh.Vertices()) clips.push_back(toClip * Vec4(vertex, 1));
    FindFacings();
}

// Gives each triangle 1 or -1 by the way it turns on screen, or 0 if it is not to be drawn: seen
// edge-on, or from behind without being double-sided. A mirrored placement reverses the turn, so
// there -1 is the front.
void MeshPainter::FindFacings() {
    const int front = glm::determinant(glm::mat3(placement)) < 0 ? -1 : 1;
    facings.reserve(topology.triangles.size());
    for (const MeshTopology::Triangle& triangle : topology.triangles) {
        // Leaving out the division by w keeps this right for corners behind the camera.
        const auto at = [&](int corner) {
            const Vec4& clip = clips[triangle.corners[corner]];
            return Vec3(clip.x, clip.y, clip.w);
        };
        // This is the determinant of the three corners, negative for a clockwise turn when they
        // are in front of the camera. With w = 1, the corners (0, 0), (0, 1) and (1, 0) give -1,
        // hence a facing of 1.
        const float turn = glm::dot(at(0), glm::cross(at(1) - at(0), at(2) - at(0)));
        const int facing = turn < 0 ? 1 : turn > 0 ? -1 : 0;
        facings.push_back(facing == front || surfaces[triangle.subMesh].material->doubleSided ? facing : 0);
    }
}

// Collects the edges where a drawn triangle meets nothing, a hidden one or one that faces the
// other way. With creases it also takes sharp edges between two triangles of equal facing. Each
// call replaces the borders of the last.
void MeshPainter::FindBorders(int subMesh, bool withCreases) {
    borders.clear();
    // Gathered by `topology.places` rather than by vertex, so borders that end in different
    // vertices of one place share a bisector.
    bisectors.assign(clips.size(), Vec2(0));
    const auto facingOf = [&](const MeshTopology::Side& side) {
        return side.triangle == MeshTopology::None ? 0 : facings[side.triangle];
    };
    for (const MeshTopology::Edge& edge : topology.edges) {
        // Takes the first side that is drawn; if neither is, the edge is skipped.
        const MeshTopology::Side* side = &edge[facingOf(edge[0]) ? 0 : 1];
        if (!facingOf(*side)) continue;
        const bool isCrease = facingOf(edge[0]) == facingOf(edge[1]);
        if (isCrease) {
            // Sides that share a vertex also share its normal and are shaded smoothly across, so
            // there is no crease to soften.
            if (!withCreases || edge[0].from == edge[1].to || mesh.normals.size() != clips.size()) continue;
            const Vec3 first = mesh.normals[edge[0].from], second = mesh.normals[edge[1].to];
            if (glm::dot(first, second) > CreaseCosine) continue;
            // The face that looks more at the camera spills onto the one that falls away behind it.
            if ((normalToView * second).z < (normalToView * first).z) side = &edge[1];
        }
        // An edge between two sub-meshes belongs to the one whose side was chosen, so it is not
        // drawn for both.
        if (topology.triangles[side->triangle].subMesh == subMesh) AddBorder(*side, isCrease);
    }
}

void MeshPainter::AddBorder(const MeshTopology::Side& side, bool isCrease) {
    const Vec4 from = clips[side.from], to = clips[side.to];
    if (from.w < MinW || to.w < MinW) return;
    const Vec2 along = Normalized(list.ToPixels(to) - list.ToPixels(from));
    // A quarter turn of the edge's direction, flipped for triangles seen from behind, since their
    // corners run the other way round on screen.
    const Vec2 outward = Vec2(-along.y, along.x) * float(facings[side.triangle]);
    borders.push_back({side.from, side.to, outward, isCrease});
    // Creases lie inside the silhouette, and adding them would bend the corners of the bands
    // around it.
    if (isCrease) return;
    bisectors[topology.places[side.from]] += outward;
    bisectors[topology.places[side.to]] += outward;
}

// Looks up the texture at about the size it has on screen. False means that the atlas gave no
// image, and Paint then leaves out the sub-mesh; a surface without a texture succeeds with an
// empty image.
bool MeshPainter::FindImage(int subMesh) {
    image = {};
    const Surface& surface = surfaces[subMesh];
    if (!surface.texture) return true;

    // Both sums hold doubled areas, so the factor cancels in their ratio. A UV square from 0 to 1
    // that covers 200 by 200 pixels sums to 80000 and 2, and the root of the quotient is 200
    // pixels per tile. A texture scale of 2 by 2 makes that 100. Without usable UVs or triangles
    // the size is 0.
    float screenArea = 0, uvArea = 0;
    for (std::size_t i = 0; i < facings.size() && mesh.uvs[0].size() == clips.size(); ++i) {
        const auto [a, b, c] = topology.triangles[i].corners;
        if (!facings[i] || std::min({clips[a].w, clips[b].w, clips[c].w}) < MinW) continue;
        const Vec2 origin = list.ToPixels(clips[a]);
        screenArea += std::abs(Cross(list.ToPixels(clips[b]) - origin, list.ToPixels(clips[c]) - origin));
        uvArea += std::abs(Cross(mesh.uvs[0][b] - mesh.uvs[0][a], mesh.uvs[0][c] - mesh.uvs[0][a]));
    }
    uvArea *= std::abs(surface.material->textureScale.x * surface.material->textureScale.y);
    const auto found =
        Use<SpriteAtlas>().Tiling(surface.texture, Vec2(uvArea > 0 ? std::sqrt(screenArea / uvArea) : 0));
    if (found) image = *found;
    return found.has_value();
}

// Channels that the mesh lacks get a neutral value. The height is the world y, worked out from the
// placement's y row alone.
MeshPainter::Corner MeshPainter::CornerAt(std::uint32_t vertex) const {
    const Vec3 local = mesh.Vertices()[vertex];
    return {clips[vertex],
            vertex < mesh.normals.size() ? Normalized(normalToView * mesh.normals[vertex]) : -Axis::Forward,
            vertex < mesh.uvs[0].size() ? mesh.uvs[0][vertex] : Vec2(0),
            vertex < mesh.colors.size() ? mesh.colors[vertex] : Color::White,
            placement[0].y * local.x + placement[1].y * local.y + placement[2].y * local.z + placement[3].y};
}

// The band is passed in because a corner on a gradient line belongs to two bands, and each piece
// of a cut triangle needs the colour of its own.
DrawVertex MeshPainter::Shade(const Corner& corner, const Surface& surface, Surface::Band band) const {
    const Material& material = *surface.material;
    Color color = surface.Lit(surface.ColorAt(corner.height, band) * corner.color, corner.normal);
    if (surface.IsSolid()) color.a = 1;
    return {
        corner.clip,
        image.UvAt(corner.uv * material.textureScale + material.textureOffset),
        PackColor(color, material.additive),
        material.transparent || material.additive ? 0 : PackColor(Color::White),
        {Surface::InHighlight(corner.normal), surface.gloss, surface.progress ? *surface.progress - corner.uv.x : 1}};
}

DrawVertex MeshPainter::Shade(std::uint32_t vertex, const Surface& surface) const {
    const Corner corner = CornerAt(vertex);
    return Shade(corner, surface, surface.BandAt(corner.height));
}

// `added` maps a mesh vertex to its index in `vertices`, so triangles that share a vertex paint it
// once. The map holds until the next Submit, after which indices start from 0 again.
template <class Painter>
void MeshPainter::AddTriangle(const MeshTopology::Triangle& triangle, std::span<std::uint32_t> added, Painter paint) {
    for (const std::uint32_t vertex : triangle.corners) {
        if (added[vertex] == MeshTopology::None) {
            added[vertex] = std::uint32_t(vertices.size());
            vertices.push_back(paint(vertex));
        }
        indices.push_back(added[vertex]);
    }
}

// Adds a strip along each border, from `near` to `far` pixels outward. Its four vertices are near
// and far at one end, then near and far at the other, which is why the quad takes them as 0, 1, 3,
// 2.
template <class Painter>
void MeshPainter::AddBand(float near, float far, bool fades, Painter paint) {
    for (const Border& border : borders) {
        const auto first = std::uint32_t(vertices.size());
        for (const std::uint32_t end : {border.from, border.to}) {
            const Vec2 bisector = border.isCrease ? border.outward : Normalized(bisectors[topology.places[end]]);
            // Lengthens the bisector so that the strip keeps its width round a corner. Between
            // outward directions (1, 0) and (0, 1) the dot product is 0.71 and the mitre (1, 1).
            // The lower limit of 0.5 keeps spikes from growing at sharp corners.
            const Vec2 mitre = bisector / std::max(glm::dot(bisector, border.outward), 1 / MaxMitre);
            DrawVertex vertex = paint(end);
            const Vec4 position = DrawList::Lifted(vertex.position);
            vertex.position = list.Moved(position, mitre * near);
            vertices.push_back(vertex);
            vertex.position = list.Moved(position, mitre * far);
            if (fades) vertex.color = 0;
            vertices.push_back(vertex);
        }
        AppendQuad(indices, first, first + 1, first + 3, first + 2);
    }
}

// Faces come first, then the outline, then the soft edge, which lies over the inner rim of the
// outline and blends the surface into it.
void MeshPainter::Paint() {
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const Surface& surface = surfaces[subMesh];
        if (surface.color.a <= 0 || !FindImage(subMesh)) continue;
        const DrawState blended{ShaderFor(surface), Layering::InWorld, image.texture};
        PaintFaces(subMesh, surface.IsSolid() ? DrawState{blended.shader, Layering::Solid, image.texture} : blended);

        if (surface.IsOutlined()) {
            FindBorders(subMesh, false);
            // At 100 pixels per unit, an outline of 0.02 is solid for 2 pixels and fades over a
            // third.
            const float width = surface.outlineWidth * PixelsPerUnit();
            const auto ink = [&](std::uint32_t vertex) {
                return DrawVertex{.position = clips[vertex], .color = PackColor(surface.outlineColor)};
            };
            AddBand(0, width, false, ink);
            AddBand(width, width + FeatherPixels, true, ink);
            Submit({Shader::Flat, Layering::InWorld});
        }
        if (list.smoothEdges) {
            // A crease's strip lies on top of the neighbouring face, where a see-through surface
            // would blend twice, so creases are left to solid, lit surfaces.
            FindBorders(subMesh, surface.IsSolid() && surface.material->lit);
            AddBand(0, FeatherPixels, true, [&](std::uint32_t vertex) { return Shade(vertex, surface); });
            Submit(blended);
        }
    }
}

void MeshPainter::PaintFaces(int subMesh, const DrawState& state) {
    const Surface& surface = surfaces[subMesh];
    std::vector<std::uint32_t> added(clips.size(), MeshTopology::None);
    for (std::size_t i = 0; i < facings.size(); ++i) {
        const MeshTopology::Triangle& triangle = topology.triangles[i];
        if (!facings[i] || triangle.subMesh != subMesh) continue;
        const auto bandOf = [&](int corner) { return surface.BandAt(CornerAt(triangle.corners[corner]).height); };
        // Colours run evenly between corners, so a triangle that crosses a gradient line would
        // smear the bend at that line. It is cut there instead; the rest keep their shared
        // vertices.
        if (surface.gradient && (bandOf(0) != bandOf(1) || bandOf(0) != bandOf(2))) {
            AddInBands(triangle, surface);
        } else {
            AddTriangle(triangle, added, [&](std::uint32_t vertex) { return Shade(vertex, surface); });
        }
    }
    Submit(state);
}

// Cuts a triangle at both lines and draws each piece as a fan from its first corner, which works
// because the pieces are convex. With lines at 0 and 1, heights -1, 2 and 2 give pieces of 3, 4
// and 4 corners, so five triangles. A piece with fewer than three corners adds none.
void MeshPainter::AddInBands(const MeshTopology::Triangle& triangle, const Surface& surface) {
    const auto addFan = [&](const std::vector<Corner>& polygon, Surface::Band band) {
        const auto first = std::uint32_t(vertices.size());
        for (const Corner& corner : polygon) vertices.push_back(Shade(corner, surface, band));
        for (std::uint32_t i = 2; i < polygon.size(); ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    };
    const std::vector whole{CornerAt(triangle.corners[0]), CornerAt(triangle.corners[1]),
                            CornerAt(triangle.corners[2])};
    const float bottom = surface.gradient->bottomLine, top = surface.gradient->topLine;
    addFan(Cut(whole, bottom, -1), Surface::Band::Below);
    addFan(Cut(Cut(whole, bottom, 1), top, -1), Surface::Band::Between);
    addFan(Cut(whole, top, 1), Surface::Band::Above);
}

// Draws the visible triangles in the batch's tint, with a fading strip around their silhouette. No
// image is looked up, as the shadow takes its shape from the mesh and its progress.
void MeshPainter::PaintShadow(float softness) {
    if (middle.w < MinW) return;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const Surface& surface = surfaces[subMesh];
        // The mesh's outline says nothing about the shape of a picture with holes.
        if (surface.ShadowStrength() == 0 || (surface.material->transparent && surface.texture)) continue;
        const std::uint32_t color = PackColor(tint.WithAlpha(tint.a * surface.ShadowStrength()));
        const auto shadow = [&](std::uint32_t vertex) {
            Vec4 clip = clips[vertex];
            // After the division by w, every vertex has the depth of the mesh's centre, so the
            // shadow is flat in depth while its outline stays the same.
            clip.z = middle.z / middle.w * clip.w;
            const float uncut = surface.progress ? *surface.progress - CornerAt(vertex).uv.x : 1;
            return DrawVertex{.position = clip, .color = color, .params = {0, 0, 0, uncut}};
        };
        std::vector<std::uint32_t> added(clips.size(), MeshTopology::None);
        for (std::size_t i = 0; i < facings.size(); ++i)
            if (facings[i] && topology.triangles[i].subMesh == subMesh)
                AddTriangle(topology.triangles[i], added, shadow);
        FindBorders(subMesh, false);
        // Even a hard shadow gets one feather's width, so its edge is not jagged.
        AddBand(0, std::max(softness * PixelsPerUnit(), FeatherPixels), true, shadow);
        Submit({surface.progress ? Shader::Textured : Shader::Flat, Layering::InWorld});
    }
}

// Clearing also restarts the indices at 0, so each call hands over a complete set of its own.
void MeshPainter::Submit(const DrawState& state) {
    list.Add(state, vertices, indices);
    vertices.clear();
    indices.clear();
}

float MeshPainter::PixelsPerUnit() const {
    // Clip space is 2 units high, hence the 2. A projection scale of 2, a target 1000 pixels high
    // and a w of 5 give 200 pixels. The scale at the centre serves for the whole mesh, and 0 means
    // that the centre is not in front of the camera.
    return middle.w < MinW ? 0 : view.viewToClip[1][1] * list.TargetSize().y / (2 * middle.w);
}

}  // namespace Engine
