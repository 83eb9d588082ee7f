#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace Gonflo {

class ObjectPool;

/// The main component of an object that is recycled. Copies come from a `PooledTemplate`.
class PooledComponent : public Engine::Component {
public:
    /// Null for a copy that no pool made, and while a new copy wakes.
    ObjectPool* Pool() const { return pool.Get(); }
    /// Without a pool, destroys the object. Returning a copy twice is harmless.
    virtual void ReturnToPool();

protected:
    /// As the copy leaves its pool, before it is placed, and as it enters. Copies made in advance pass through both.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    friend class ObjectPool;

    Engine::Ref<ObjectPool> pool;
    bool available = false;
    /// How many times it has been handed out.
    std::uint32_t spawnCount = 0;
};

}  // namespace Gonflo
