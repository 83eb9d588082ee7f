#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "framework/injection/injectable.h"

namespace Talvik::InjectionFramework {

/// One registration: an object, filed under its concrete type and each of its interfaces, but never a base class.
struct ContainerRegistry {
    /// The object as one of those types. With several bases, the addresses differ.
    struct Facet {
        std::type_index type;
        void* object;
    };

    /// The concrete type first.
    std::vector<Facet> facets;
    std::string id;
    Injectable* injectable = nullptr;
    IInitializable* initializable = nullptr;
    IDisposable* disposable = nullptr;
    /// Set for an object whose end can be told, such as a component.
    std::optional<Engine::Ref<const Engine::Tracked>> lifetime;

    template <class T>
    ContainerRegistry(T& object, std::string id) : id(std::move(id)) {
        if constexpr (std::is_polymorphic_v<T>) {
            facets.push_back({typeid(object), dynamic_cast<void*>(&object)});
            injectable = dynamic_cast<Injectable*>(&object);
            initializable = dynamic_cast<IInitializable*>(&object);
            disposable = dynamic_cast<IDisposable*>(&object);
        } else {
            facets.push_back({typeid(T), &object});
        }
        if constexpr (std::derived_from<T, Engine::Tracked>) lifetime.emplace(&object);
        if (initializable) facets.push_back({typeid(IInitializable), initializable});
        if (disposable) facets.push_back({typeid(IDisposable), disposable});
        if constexpr (requires { typename T::Interfaces; }) AddInterfaces(object, typename T::Interfaces());
    }

    std::type_index Type() const { return facets.front().type; }
    bool HasId() const { return !id.empty(); }
    bool IsAlive() const { return !lifetime || *lifetime; }

private:
    template <class T, class... Interfaces>
    void AddInterfaces(T& object, TypeList<Interfaces...>) {
        (facets.push_back({typeid(Interfaces), static_cast<Interfaces*>(&object)}), ...);
    }
};

}  // namespace Talvik::InjectionFramework
