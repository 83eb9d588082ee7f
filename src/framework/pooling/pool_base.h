#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "framework/forward.h"

namespace Talvik::ObjectPooling {

template <class T>
class PoolBase : public Engine::Tracked {
public:
    Engine::Event<T&> onInstanceCreated;
    Engine::Event<T&> onInstancePopped;
    Engine::Event<T&> onInstancePushed;
    Engine::Event<T&> onInstanceDisposed;
    Engine::Event<> onPoolDisposed;

    /// Disposes of the idle instances; those that are handed out stay with their users.
    virtual void DisposePool() = 0;
};

/// A pool of plain objects, last in, first out. It grows on demand, and makes new instances from the given arguments.
template <class T>
class ObjectPool : public PoolBase<T> {
public:
    static ObjectPool CreatePool() { return {}; }

    void Allocate(int count, const auto&... constructorArgs) {
        for (int i = 0; i < count; ++i) CreateInstance(constructorArgs...);
    }

    /// The new instance stays in the pool.
    T& CreateInstance(const auto&... constructorArgs) {
        T& instance = *idle.emplace_back(std::make_unique<T>(constructorArgs...));
        this->onInstanceCreated.Raise(instance);
        return instance;
    }

    std::unique_ptr<T> Pop(const auto&... constructorArgs) {
        if (idle.empty()) CreateInstance(constructorArgs...);
        std::unique_ptr<T> instance = TakeTop();
        this->onInstancePopped.Raise(*instance);
        return instance;
    }

    void Push(std::unique_ptr<T> instance) { this->onInstancePushed.Raise(*idle.emplace_back(std::move(instance))); }

    void DisposePool() override {
        while (!idle.empty()) this->onInstanceDisposed.Raise(*TakeTop());
        this->onPoolDisposed.Raise();
    }

private:
    std::unique_ptr<T> TakeTop() {
        std::unique_ptr<T> top = std::move(idle.back());
        idle.pop_back();
        return top;
    }

    std::vector<std::unique_ptr<T>> idle;
};

}  // namespace Talvik::ObjectPooling
