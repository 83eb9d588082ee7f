#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

class Balloon;

/// Swallows a released balloon that lies wholly inside it.
class Hole : public Engine::Component, public Engine::ContactListener {
public:
    /// What counts as inside. Without one, all that touches the trigger does.
    Engine::Ref<Engine::Collider2D> overlapCollider;

    /// A balloon is inside while fewer of eight points on its rim than this are outside.
    int balloonPointsOutside = 1;

    /// A round pit.
    static Hole& Build(Engine::Object& root, float radius);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;
    void OnTriggerStay(const Engine::Contact2D& contact) override { OnTriggerEnter(contact); }

protected:
    static constexpr float SinkSeconds = 0.625f;

    void Dress(float radius, const char* art, bool swirls);
    /// Takes it out of play, and sinks it.
    virtual void Swallow(Balloon& balloon);
    void Sink(Balloon& balloon);
    /// Leaves it at the bottom, out of sight.
    virtual void OnSunk(Balloon& balloon);

private:
    bool CheckIfBalloonIsInside(const Balloon& balloon) const;
};

}  // namespace Gonflo
