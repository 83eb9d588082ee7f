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
        if (!ObjectPool::Find(name)) ObjectPool::Create(name, build, allPoolParent).Prefill(prefill);
    }

    /// A copy, still under its pool. The first call sets the pool up if nobody has.
    T& GetPooledInstance() const {
        InitPool();
        return dynamic_cast<T&>(ObjectPool::Find(name)->GetObject());
    }
    T& GetPooledInstance(Engine::Object* parent, Engine::Keep keep) const {
        T& copy = GetPooledInstance();
        copy.object.SetParent(parent, keep);
        return copy;
    }
    /// The position and the rotation count from the world.
    T& GetPooledInstance(Engine::Vec3 position) const {
        T& copy = GetPooledInstance();
        copy.transform.SetPosition(position);
        return copy;
    }
    T& GetPooledInstance(Engine::Quat rotation) const {
        T& copy = GetPooledInstance();
        copy.transform.SetRotation(rotation);
        return copy;
    }
    T& GetPooledInstance(Engine::Vec3 position, Engine::Quat rotation) const {
        T& copy = GetPooledInstance(position);
        copy.transform.SetRotation(rotation);
        return copy;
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
