#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Engine {
class Collider2D;
}

namespace Gonflo {

/// A link in a chain of things that touch.
class IConnectable {
public:
    /// What touches it now, the latest contact last.
    virtual const std::vector<Engine::Ref<Engine::Collider2D>>& Colliders2D() const = 0;

protected:
    ~IConnectable() = default;
};

}  // namespace Gonflo
