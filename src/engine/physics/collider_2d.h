#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

namespace Engine {

class ColliderFixtures;
class Rigidbody2D;
class ShapeList;

/// Where two materials meet, friction is their geometric mean and bounciness the larger of the two.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
};

/// A filled shape in the xy plane, on its object's layer. It is part of the nearest `Rigidbody2D` on or above its
/// object, or static without one. Sizes are local: the shape follows the object's world scale, down to nothing.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// A trigger reports what overlaps it and stops nothing.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 offset);
    const PhysicsMaterial2D& Material() const { return material; }
    void SetMaterial(PhysicsMaterial2D material);
    /// Makes a one-way platform that stops only what arrives on the side this local direction points to.
    void SetOneWay(std::optional<Vec2> solidSide) { this->solidSide = solidSide; }
    std::optional<Vec2> OneWay() const { return solidSide; }

    /// Null for a static collider.
    Rigidbody2D* AttachedBody() const;
    /// Ends its standing contacts now, so that the next step reports them as new; as switching it off and on does.
    void ReportContactsAgain();

    /// These work in world space. A collider that is not active and enabled has no shape: it contains and overlaps
    /// nothing, its closest point is `point` and its bounds are its position.
    bool ContainsPoint(Vec2 point) const;
    /// `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    Rect WorldBounds() const;
    /// Whether any other collider on those layers overlaps this one now, whatever the layer matrix says.
    bool Overlaps(LayerMask layers) const;

protected:
    Collider2D();
    /// To be called when what `Describe` would say has changed.
    void Reshape();

private:
    friend class ColliderFixtures;

    virtual void Describe(ShapeList& shapes) = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnParentChanged() final;
    void OnLayerChanged() final;

    std::unique_ptr<ColliderFixtures> fixtures;
    PhysicsMaterial2D material;
    Vec2 offset;
    std::optional<Vec2> solidSide;
    bool trigger = false;
};

}  // namespace Engine
