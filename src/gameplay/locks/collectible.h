#pragma once

#include "gameplay/locks/rope_base.h"

namespace Gonflo {

/// A numbered key that balloons drain into, for a `RopeCollectibleCounter` to count.
class Collectible : public RopeBase {
public:
    static Collectible& Build(Engine::Object& root, int value);

    bool IsCollected() const { return isCollected; }
    void BreakRope() override;

private:
    void Start() override;

    bool isCollected = false;
};

}  // namespace Gonflo
