#pragma once

#include <string>
#include <vector>

#include "framework/pooling/object_pool.h"

namespace Gonflo {

/// A template whose copies are recycled. The run keeps its pool by name, so it can be a constant:
///
///     const PooledTemplate<Splat> Splats{"Splat", Splat::Build, {.prepoolTotal = 20}};
///     Splat& splat = Splats.GetPooledInstance(position);
template <class T>
struct PooledTemplate {
    /// Templates of one name share one pool.
    std::string name;
    Engine::Template<T> build;
    PoolPrefill prefill;

    /// Sets the pool up and fills it; nothing happens when it has one already.
    void InitPool(Engine::Object* allPoolParent = nullptr) const {
        if (!ObjectPool::Find(name)) ObjectPool::GetPool(name, build, allPoolParent).Prefill(prefill);
    }

    /// A copy, placed as by `ObjectPool::GetObject`. The first call sets the pool up if nobody has.
    template <class... Placement>
    T& GetPooledInstance(Placement... placement) const {
        InitPool();
        return dynamic_cast<T&>(ObjectPool::Find(name)->GetObject(placement...));
    }

    /// Every copy, idle or not.
    std::vector<T*> GetAllObjects() const {
        std::vector<T*> copies;
        if (const ObjectPool* pool = ObjectPool::Find(name))
            for (PooledComponent* copy : pool->GetAllObjects()) copies.push_back(&dynamic_cast<T&>(*copy));
        return copies;
    }

    void DespawnAll() const {
        if (ObjectPool* pool = ObjectPool::Find(name)) pool->DespawnAll();
    }
};

}  // namespace Gonflo
