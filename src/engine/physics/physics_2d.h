#pragma once

#include <optional>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/joints.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"

namespace Engine {

/// Which colliders a query sees: `{.layers = Walls, .triggers = false}`, or just `{Walls}`.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    bool triggers = true;
    /// Leaves out the colliders on and under this object.
    const Object* ignore = nullptr;
};

/// Where a cast first meets a collider. One that it overlaps from the start has distance 0, and its `point` is the
/// collider's closest to the origin.
struct Hit2D {
    /// Never null, and good until the end of the frame.
    Collider2D* collider;
    Vec2 point;
    /// Out of the collider.
    Vec2 normal;
    float distance;
    /// Where the centre of the cast circle then is.
    Vec2 centroid;
};

/// The run's 2D simulation, which takes one step in each fixed step. Its settings outlast scene loads.
namespace Physics2D {

/// Balloons rise, so gravity points up; what should fall has a negative gravity scale.
inline constexpr Vec2 DefaultGravity{0, 9.81f};

Vec2 Gravity();
void SetGravity(Vec2 gravity);
/// While false no body moves and no contact is found; fixed updates and queries go on.
bool IsStepping();
void SetStepping(bool stepping);

/// The layer matrix, for solid contacts and triggers alike. At first every layer meets every other.
bool LayersCollide(int first, int second);
void SetLayersCollide(int first, int second, bool collide);
/// Makes `layer` meet exactly the layers in `others`.
void SetCollidingLayers(int layer, LayerMask others);

/// Brings bodies and shapes up to date with their transforms. Every step and every query starts with this.
void SyncTransforms();

/// Casts take a direction of any length, report each collider once and sort their hits nearest first.
/// The forms that fill a list clear it first, and allocate nothing once it has grown.
std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter = {});
std::optional<Hit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                const QueryFilter& filter = {});
std::vector<Hit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                 const QueryFilter& filter = {});
void CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, const QueryFilter& filter,
                   std::vector<Hit2D>& hits);

/// Overlaps report each collider once, nearest to the centre first; the single forms give null for none.
Collider2D* OverlapPoint(Vec2 point, const QueryFilter& filter = {});
std::vector<Collider2D*> OverlapPointAll(Vec2 point, const QueryFilter& filter = {});
void OverlapPointAll(Vec2 point, const QueryFilter& filter, std::vector<Collider2D*>& found);
Collider2D* OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {});
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter = {});
void OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter, std::vector<Collider2D*>& found);

}  // namespace Physics2D
}  // namespace Engine
