/*
 * Keeps a renderer's materials and tells its colour, its bounds and whether a camera sees it.
 * SetMaterials and OwnMaterial share the flag that marks the first material as this renderer's own
 * copy.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace Engine {

Renderer::Renderer() {
    Use<Graphics>();
}

void Renderer::SetMaterials(std::vector<MaterialPtr> next) {
    // Handing back the copy that it already owns must not lead to another copy.
    ownsMaterial = ownsMaterial && !next.empty() && next.front() == materials.front();
    // The flag is settled before the move because it compares with the old first material, which
    // exists whenever the flag is set.
    materials = std::move(next);
}

Material& Renderer::OwnMaterial() {
    if (!ownsMaterial) {
        if (materials.empty()) materials.emplace_back();
        MaterialPtr& first = materials.front();
        // A null first entry, such as the one just added to an empty list, has nothing to clone
        // and becomes a white lit material.
        first = first ? first->Clone() : Material::Lit("Default", Color::White);
        ownsMaterial = true;
    }
    return *materials.front();
}

Color Renderer::MaterialColor() const {
    const MaterialPtr material = SharedMaterial();
    return overrides.GetColor(Property::MainColor, material ? material->GetColor() : Color::White);
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(transform.LocalToWorld());
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Use<Graphics>().Cameras(), [&](const Camera* camera) {
        return camera->DrawsLayer(object.Layer()) && camera->Sees(bounds);
    });
}

}  // namespace Engine
