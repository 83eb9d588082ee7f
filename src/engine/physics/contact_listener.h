#pragma once

#include "engine/core/math/math.h"

namespace Engine {

class Collider2D;

/// Two colliders that touch, as one of them sees it. The numbers are those of the last step in which they touched, and
/// are zero for a trigger.
struct Contact2D {
    Collider2D& own;
    Collider2D& other;
    Vec2 point;
    /// Points from `other` towards `own`.
    Vec2 normal;
    /// The velocity of `other` less that of `own`, before the two pushed each other.
    Vec2 relativeVelocity;
};

/// Implemented by a component that wants the contacts of the colliders on its object, or of those attached to its
/// object's body: `class Coin : public Component, public ContactListener`. It hears them even while disabled.
///
/// Notices come after the physics step, so handlers may spawn, pool, retype and destroy. A pair of colliders gets one
/// enter, a stay in each later step, and one exit. Disabling, pooling or destroying a collider sends its exits there
/// and then, while both colliders still exist, and drops its undelivered enters.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Contact2D&) {}
    virtual void OnCollisionStay(const Contact2D&) {}
    virtual void OnCollisionExit(const Contact2D&) {}

    /// Both sides hear these when either is a trigger and either has a `Rigidbody2D`, of any type.
    virtual void OnTriggerEnter(const Contact2D&) {}
    virtual void OnTriggerStay(const Contact2D&) {}
    virtual void OnTriggerExit(const Contact2D&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
