#pragma once

#include <deque>

#include "engine/core/core.h"

namespace Gonflo {

/// Objects that follow a leader in single file, a unit apart, along the way that it has come.
class Snake {
public:
    int Length() const { return int(followers.size()); }
    /// At the tail, unless it follows already.
    void Add(Engine::Object& follower);
    /// Deactivates the one at the tail.
    void DropLast();

    /// Once in each fixed step.
    void Follow(Engine::Vec2 leader);
    /// Forgets the way, and gathers all on that point.
    void Restart(Engine::Vec2 leader);

private:
    Engine::Vec2 PointBehind(float distance) const;

    std::vector<Engine::Ref<Engine::Object>> followers;
    /// The newest first.
    std::deque<Engine::Vec2> path;
};

}  // namespace Gonflo
