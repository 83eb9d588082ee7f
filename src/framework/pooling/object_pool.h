#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instantiate.h"
#include "framework/pooling/pooled_component.h"

namespace Gonflo {

/// The copies that a pool makes in advance.
struct PoolPrefill {
    int prepoolTotal = 0;
    /// Above 0, spreads the work: this many frames pass after each copy beyond the index below.
    int frameBetweenSpawn = 0;
    int numOfInstanceWithNoWait = 0;
};

/// The copies of one template, and the parent of those that are idle. Reach it through a `PooledTemplate`.
class ObjectPool : public Engine::Component {
public:
    /// Makes the template's pool. Without a parent, it outlives scene loads; with one, it lasts as long as that does.
    static ObjectPool& GetPool(const std::string& templateName, Engine::Template<PooledComponent> build,
                               Engine::Object* poolParent);
    /// Null for a template that has no pool.
    static ObjectPool* Find(std::string_view templateName);

    void Prefill(PoolPrefill prefill);
    /// The copy that was returned last, or a new one.
    PooledComponent& GetObject();
    /// The same, and then placed. The position and the rotation count from the world.
    PooledComponent& GetObject(Engine::Object* parent, Engine::Keep keep);
    PooledComponent& GetObject(Engine::Vec3 position);
    PooledComponent& GetObject(Engine::Quat rotation);
    PooledComponent& GetObject(Engine::Vec3 position, Engine::Quat rotation);
    void AddObject(PooledComponent& copy);
    /// Makes one more copy, which is idle.
    void DOInstantiate();
    /// Returns every active copy.
    void DespawnAll();
    std::vector<PooledComponent*> GetAllObjects() const;

private:
    PooledComponent& MakeCopy();
    void DropDestroyed();
    Engine::Routine Fill(PoolPrefill prefill);

    std::string templateName;
    Engine::Template<PooledComponent> build;
    std::vector<Engine::Ref<PooledComponent>> availableObjects;
    std::vector<Engine::Ref<PooledComponent>> allObjects;
};

}  // namespace Gonflo
