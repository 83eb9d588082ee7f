#pragma once

#include <span>
#include <vector>

#include "engine/render/batch/draw_list.h"
#include "engine/render/image/sprite_atlas.h"
#include "engine/render/mesh/mesh_topology.h"
#include "engine/render/mesh/surface.h"

namespace Engine {

class Batch;
struct View;

/// Projects and lights a mesh at a batch's transform. Smooth edges, outlines and the soft rim of a shadow are all
/// narrow bands along the edges where the mesh turns away from the camera, which costs far less than multisampling.
class MeshPainter {
public:
    /// One surface for each sub-mesh.
    MeshPainter(const Batch& batch, const View& view, const Mesh& mesh, std::span<const Surface> surfaces);

    void Paint();
    /// Flat at the depth of the mesh's middle, in the batch's tint. `softness` is in world units.
    void PaintShadow(float softness);

private:
    /// All that a vertex's colour depends on.
    struct Corner {
        Vec4 clip;
        Vec3 normal;
        Vec2 uv;
        Color color;
        float height;
    };
    /// A side of a visible triangle, and the direction away from that triangle on the screen.
    struct Border {
        std::uint32_t from;
        std::uint32_t to;
        Vec2 outward;
        bool isCrease;
    };

    void FindFacings();
    void FindBorders(int subMesh, bool withCreases);
    void AddBorder(const MeshTopology::Side& side, bool isCrease);
    bool FindImage(int subMesh);

    Corner CornerAt(std::uint32_t vertex) const;
    DrawVertex Shade(const Corner& corner, const Surface& surface, Surface::Band band) const;
    DrawVertex Shade(std::uint32_t vertex, const Surface& surface) const;
    /// `added` remembers where each of the mesh's vertices went, so that it is painted once.
    template <class Painter>
    void AddTriangle(const MeshTopology::Triangle& triangle, std::span<std::uint32_t> added, Painter paint);
    void PaintFaces(int subMesh, const DrawState& state);
    void AddInBands(const MeshTopology::Triangle& triangle, const Surface& surface);
    /// Runs a band along the borders, from `near` to `far` pixels outside them. `paint` makes its vertices from the
    /// mesh's, and it ends clear when `fades`.
    template <class Painter>
    void AddBand(float near, float far, bool fades, Painter paint);
    void Submit(const DrawState& state);
    float PixelsPerUnit() const;

    DrawList& list;
    const View& view;
    const Mesh& mesh;
    const MeshTopology& topology;
    std::span<const Surface> surfaces;
    Color tint;
    Mat4 placement;
    glm::mat3 normalToView;
    Vec4 middle;
    SpriteImage image;

    std::vector<Vec4> clips;
    /// For each triangle: 1 when it is seen running clockwise, -1 the other way, and 0 when it is not drawn.
    std::vector<signed char> facings;
    std::vector<Border> borders;
    /// For each place on the outline, the sum of its borders' outward directions.
    std::vector<Vec2> bisectors;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
