#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace Engine {

class Batch;
struct View;

/// Base of whatever cameras draw. Solid surfaces hide what is behind them. All else is drawn over them by rising
/// sorting order, then from far to near, then in the order of the tree.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    /// A soft shadow, down and to the right, on whatever lies behind.
    bool castShadows = false;
    /// Take the place of the materials' properties, for this renderer alone.
    PropertyBlock overrides;

    const Renderer* AsRenderer() const final { return this; }

    /// Null when it has none. Changing a shared material changes all that is drawn with it.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// One for each sub-mesh; the last also serves for any that are left.
    const std::vector<MaterialPtr>& SharedMaterials() const { return materials; }
    void SetMaterial(MaterialPtr material) { SetMaterials({std::move(material)}); }
    void SetMaterials(std::vector<MaterialPtr> materials);
    /// Replaces the first material by a copy of this renderer's own, once, and returns it.
    Material& OwnMaterial();
    /// The main colour as it is drawn: the override, else the first material's, else white.
    Color MaterialColor() const;

    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const;
    /// Whether it is enabled and some camera has it in view now, whether or not frames are drawn.
    bool IsVisible() const;

protected:
    Renderer();

    bool IsAdditive() const { return !materials.empty() && materials.front() && materials.front()->additive; }

private:
    friend class CameraPass;

    /// The batch comes reset, with the object's transform. Neither may change the simulation.
    virtual void Draw(Batch& batch, const View& view) const = 0;
    /// The batch comes tinted to the shadow's colour, and its transform is moved to where the shadow falls.
    virtual void DrawShadow(Batch& /*batch*/, const View& /*view*/) const {}
    /// What is solid is ordered by its depth alone.
    virtual bool IsSolid() const { return false; }

    std::vector<MaterialPtr> materials;
    bool ownsMaterial = false;
};

}  // namespace Engine
