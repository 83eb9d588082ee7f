/*
 * Recycles scene objects through a stack of references that read as null once their object is
 * destroyed. A new instance is built under one shared container, tagged with its pool, switched
 * off and stacked; Pop moves the top one into the scene and Push brings it back. The tag lets code
 * that holds only the object, such as the delayed return, find the pool.
 */
#include "framework/pooling/scene_object_pool.h"

#include "engine/core/core.h"

namespace Talvik::ObjectPooling {

using namespace Engine;

namespace {

struct Pools {
    /// Disposed ones too, which the instances they handed out may still return to.
    std::vector<std::unique_ptr<SceneObjectPool>> all;
    Ref<Object> container;
};

/// Marks an instance with the pool that made it.
class PoolOrigin : public Component {
public:
    Ref<SceneObjectPool> pool;
};

// Made on first use, and again should the earlier container have been destroyed.
Object& Container() {
    Ref<Object>& container = Use<Pools>().container;
    if (!container) {
        container = Object::Create("[Pools]");
        container->MakePersistent();
    }
    return *container;
}

}  // namespace

SceneObjectPool& SceneObjectPool::CreatePool(Template source) {
    // Disposed pools do not count here, so a template can get a new pool after its old one is
    // disposed.
    if (GetPoolOfTemplate(source.name)) throw std::invalid_argument(source.name + " already has a pool");
    return *Use<Pools>().all.emplace_back(new SceneObjectPool(std::move(source)));
}

SceneObjectPool* SceneObjectPool::GetPoolOfTemplate(std::string_view name) {
    for (const auto& pool : Use<Pools>().all)
        if (!pool->disposed && pool->source.name == name) return pool.get();
    return nullptr;
}

SceneObjectPool* SceneObjectPool::GetPoolOfInstance(const Object& instance) {
    const PoolOrigin* origin = instance.Get<PoolOrigin>();
    return origin ? origin->pool.Get() : nullptr;
}

void SceneObjectPool::Allocate(int count) {
    for (int i = 0; i < count; ++i) CreateInstance();
}

Object& SceneObjectPool::CreateInstance() {
    Object& instance = Instantiate(source.name, &Container(), [this](Object& root) -> Object& {
        source.build(root);
        // Read after the build, so it includes any scale the template sets. Pop puts it back on
        // instances that were rescaled while in use.
        templateScale = root.transform.LocalScale();
        root.Add<PoolOrigin>().pool = this;
        return root;
    });
    instance.SetActive(false);
    pooledInstances.emplace_back(instance);
    onInstanceCreated.Raise(instance);
    return instance;
}

Object& SceneObjectPool::Pop(Vec3 position, Quat rotation, Object* parent) {
    while (!pooledInstances.empty() && !pooledInstances.back()) pooledInstances.pop_back();
    // The loop above drops destroyed instances from the top only; deeper ones go when they
    // surface. What is left at the back is alive, or the stack is empty.
    if (pooledInstances.empty()) CreateInstance();
    Object& instance = *pooledInstances.back();
    pooledInstances.pop_back();

    instance.SetParent(parent);
    instance.transform.SetPosition(position);
    instance.transform.SetRotation(rotation);
    instance.transform.SetLocalScale(templateScale);
    // Activation comes after placement, so a component that reacts to it finds the object where it
    // belongs.
    instance.SetActive(true);
    onInstancePopped.Raise(instance);
    return instance;
}

void SceneObjectPool::Push(Object& instance) {
    instance.SetParent(&Container());
    instance.SetActive(false);
    pooledInstances.emplace_back(instance);
    onInstancePushed.Raise(instance);
}

void SceneObjectPool::DisposePool() {
    while (!pooledInstances.empty()) {
        Object* instance = pooledInstances.back();
        pooledInstances.pop_back();
        if (!instance) continue;
        instance->Destroy();
        // GetPoolOfInstance now gives null for this instance. Those still handed out keep their
        // origin.
        if (PoolOrigin* origin = instance->Get<PoolOrigin>()) origin->pool = nullptr;
        onInstanceDisposed.Raise(*instance);
    }
    disposed = true;
    onPoolDisposed.Raise();
}

void PushToPoolAfterDelay::Despawn() {
    if (SceneObjectPool* pool = SceneObjectPool::GetPoolOfInstance(object)) pool->Push(object);
}

void PushToPoolAfterDelay::OnEnable() {
    // A leftover wait would cut this activation short: with a delay of 1 s and reuse after 0.7 s,
    // the object would return 0.3 s later.
    StopAllRoutines();
    StartRoutine(WaitAndDespawn());
}

Routine PushToPoolAfterDelay::WaitAndDespawn() {
    co_await Seconds(despawnAfter);
    Despawn();
}

}  // namespace Talvik::ObjectPooling
