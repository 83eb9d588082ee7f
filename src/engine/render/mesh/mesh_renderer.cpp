/*
 * Turns a mesh and its materials into surfaces, one for each sub-mesh, and hands them to one of
 * two painters. Draw and DrawShadow both start from Surfaces(), whose empty result tells them that
 * there is no mesh, so neither may touch the mesh before that check. Plain balls go to BallPainter
 * and other shapes to MeshPainter, with a ball's faces chosen by its size on the screen.
 */
#include "engine/render/mesh/mesh_renderer.h"

#include "engine/render/batch/batch.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh/ball_painter.h"
#include "engine/render/mesh/mesh_painter.h"
#include "engine/render/mesh/primitives.h"

namespace Engine {
namespace {

/// For a renderer that was given no material.
struct DefaultMaterial {
    MaterialPtr material = Material::Lit("Default", Color::White);
};

bool IsPlainBall(const Mesh& mesh, const Surface& surface) {
    return mesh.isBall && mesh.colors.empty() && !surface.texture && !surface.progress;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    castShadows = true;
    if (material) SetMaterial(std::move(material));
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->GetBounds() : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || !mesh->isBall) return Renderer::WorldBounds();
    // The box around a ball does not grow as the ball rolls.
    const glm::mat3 rows = glm::transpose(glm::mat3(transform.LocalToWorld()));
    // The ball is one unit across, so the length of each row is the full size of the box on that
    // axis. Scaled by 2, it gives 2 on each axis at any angle.
    return Bounds::Around(transform.Position(), {glm::length(rows[0]), glm::length(rows[1]), glm::length(rows[2])});
}

const Material& MeshRenderer::MaterialOf(int subMesh) const {
    const std::vector<MaterialPtr>& all = SharedMaterials();
    // Sub-meshes past the end of the list share its last material: with two materials, sub-mesh 3
    // takes index 1. An empty slot falls back to the default.
    const Material* material = all.empty() ? nullptr : all[std::min<std::size_t>(subMesh, all.size() - 1)].get();
    return material ? *material : *Use<DefaultMaterial>().material;
}

std::vector<Surface> MeshRenderer::Surfaces() const {
    std::vector<Surface> surfaces;
    for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh)
        surfaces.emplace_back(MaterialOf(subMesh), overrides);
    return surfaces;
}

bool MeshRenderer::IsSolid() const {
    // Without a mesh there are no surfaces, and the answer is true.
    return std::ranges::all_of(Surfaces(), &Surface::IsSolid);
}

void MeshRenderer::Draw(Batch& batch, const View& view) const {
    std::vector<Surface> surfaces = Surfaces();
    if (surfaces.empty()) return;
    // The painters take their colours from the surfaces alone.
    for (Surface& surface : surfaces) {
        // Must come before the tint is reset to white below, or the batch's fade would be lost.
        surface.color.a *= batch.GetTint().a;
        surface.outlineColor.a *= batch.GetTint().a;
    }
    batch.SetTint(Color::White);
    if (IsPlainBall(*mesh, surfaces.front())) return BallPainter(batch, view).Paint(surfaces.front());
    MeshPainter(batch, view, ShapeAtSize(batch), surfaces).Paint();
}

const Mesh& MeshRenderer::ShapeAtSize(const Batch& batch) const {
    // A small ball needs fewer faces to look round.
    return mesh->isBall ? *Primitives::SphereFor(batch.PixelsPerUnit({})) : *mesh;
}

void MeshRenderer::DrawShadow(Batch& batch, const View& view) const {
    const std::vector<Surface> surfaces = Surfaces();
    if (surfaces.empty()) return;
    const float softness = Use<Graphics>().shadows.softness;
    // Colours and textures play no part in this choice, so only progress sends a ball to
    // MeshPainter. The tint stays as it is, because the shadow is painted in it.
    if (mesh->isBall && !surfaces.front().progress)
        return BallPainter(batch, view).PaintShadow(surfaces.front(), softness);
    MeshPainter(batch, view, ShapeAtSize(batch), surfaces).PaintShadow(softness);
}

}  // namespace Engine
