#pragma once

#include "gameplay/locks/rope_base.h"
#include "gameplay/locks/ropes/rope_template.h"

namespace Gonflo {

/// The lock of the largest-balloon game: only one balloon of its whole value opens it.
class RopeOneBalloon : public RopeBase {
public:
    static RopeOneBalloon& Build(Engine::Object& root, int value, const RopeSpan& span = {});

    /// Takes the value of the largest balloon, and ignores it while it is too small.
    void UpdateValue(int newValue) override { PayAtOnce(newValue); }

private:
    void Start() override;
    void OnLockDecrementStart() override;
    void OnLockDecrementEnd() override;
};

}  // namespace Gonflo
