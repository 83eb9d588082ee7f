#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "framework/pooling/pool_base.h"

namespace Talvik::ObjectPooling {

/// A pool of objects built from one template, last in, first out. Idle ones wait, inactive, outside the scene.
class SceneObjectPool : public PoolBase<Engine::Object> {
public:
    /// The name identifies the template, and is given to each instance.
    struct Template {
        std::string name;
        std::function<void(Engine::Object&)> build;
    };

    /// The pool lasts for the run. Throws when the template already has one.
    static SceneObjectPool& CreatePool(Template source);
    /// Null for none.
    static SceneObjectPool* GetPoolOfTemplate(std::string_view name);
    static SceneObjectPool* GetPoolOfInstance(const Engine::Object& instance);

    const Template& GetTemplate() const { return source; }
    void Allocate(int count);
    /// The new instance stays in the pool.
    Engine::Object& CreateInstance();
    /// An active instance at that world placement, with its template's local scale. A null parent is the scene's top.
    Engine::Object& Pop(Engine::Vec3 position = {}, Engine::Quat rotation = {1, 0, 0, 0},
                        Engine::Object* parent = nullptr);
    /// Does not check where the instance came from, nor whether it is idle already.
    void Push(Engine::Object& instance);
    void DisposePool() override;

private:
    explicit SceneObjectPool(Template source) : source(std::move(source)) {}

    Template source;
    Engine::Vec3 templateScale{1};
    std::vector<Engine::Ref<Engine::Object>> pooledInstances;
    bool disposed = false;
};

/// Returns its object to its `SceneObjectPool` a while after each activation; without a pool it does nothing.
class PushToPoolAfterDelay : public Engine::Component {
public:
    float despawnAfter = 1;

    void Despawn();

private:
    void OnEnable() override;
    Engine::Routine WaitAndDespawn();
};

}  // namespace Talvik::ObjectPooling
