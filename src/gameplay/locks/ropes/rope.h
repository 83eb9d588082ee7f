#pragma once

#include "gameplay/locks/rope_base.h"
#include "gameplay/locks/ropes/rope_template.h"

namespace Gonflo {

/// The ordinary lock of a room. It raises the lock-decrement events.
class Rope : public RopeBase {
public:
    /// `root` stands at the room's origin.
    static Rope& Build(Engine::Object& root, int value, const RopeSpan& span = {});

    void BreakRope() override;

private:
    void Start() override;
    void OnLockDecrementStart() override;
    void OnLockDecrementEnd() override;
};

}  // namespace Gonflo
