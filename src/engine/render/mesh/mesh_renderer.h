#pragma once

#include "engine/render/mesh/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

struct Surface;

/// Draws a mesh with its materials. It casts a shadow unless told not to.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;

private:
    void Draw(Batch& batch, const View& view) const override;
    void DrawShadow(Batch& batch, const View& view) const override;
    bool IsSolid() const override;

    const Material& MaterialOf(int subMesh) const;
    std::vector<Surface> Surfaces() const;
    const Mesh& ShapeAtSize(const Batch& batch) const;
};

}  // namespace Engine
