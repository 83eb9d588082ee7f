#pragma once

#include "engine/core/core.h"

namespace Gonflo {

/// Swings its object to and fro, from where it was built to `travel` from there, while it is active.
class Patrol : public Engine::Component {
public:
    /// `seconds` is for one way.
    Patrol(Engine::Vec2 travel, float seconds) : home(transform.LocalPosition()), travel(travel), seconds(seconds) {}

    /// How far from its present place it will be after that long.
    Engine::Vec2 ShiftIn(float later) const { return OffsetAt(elapsed + later) - OffsetAt(elapsed); }

private:
    void FixedUpdate() override;
    Engine::Vec2 OffsetAt(float time) const;

    Engine::Vec2 home;
    Engine::Vec2 travel;
    float seconds;
    float elapsed = 0;
};

}  // namespace Gonflo
