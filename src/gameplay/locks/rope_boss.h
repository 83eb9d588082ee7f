#pragma once

#include "engine/physics/contact_listener.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/locks/ropes/rope_template.h"

namespace Gonflo {

/// A monster in place of the rope. It is paid as a rope is, and then swallows the balloons that press against it.
class RopeBoss : public RopeBase, public Engine::ContactListener {
public:
    static RopeBoss& Build(Engine::Object& root, int value, const RopeSpan& span = {});

    void BreakRope() override;
    void OnCollisionStay(const Engine::Contact2D& contact) override;

private:
    void Start() override;
    void OnLockDecrementStart() override;
    void OnLockDecrementEnd() override;

    Engine::Ref<Engine::Object> boss;
};

}  // namespace Gonflo
