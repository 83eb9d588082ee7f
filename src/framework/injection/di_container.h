#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "framework/injection/container_registry.h"

namespace Talvik::InjectionFramework {

inline constexpr std::string_view InjectionLogTag = "Injection";

class MissingBindingException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Services by exact type or interface, and optionally by id. It starts with itself registered.
class DiContainer {
public:
    DiContainer();
    DiContainer(const DiContainer&) = delete;

    /// The caller keeps the object alive. Throws, and changes nothing, when the id is taken for one of its types.
    void RegisterInstance(const ContainerRegistry& registry);
    void UnregisterInstance(const ContainerRegistry& registry);
    template <class T>
    void RegisterInstance(T& object, std::string id) {
        RegisterInstance(ContainerRegistry(object, std::move(id)));
    }
    template <class T>
    void UnregisterInstance(T& object, std::string id) {
        UnregisterInstance(ContainerRegistry(object, std::move(id)));
    }

    /// The first one registered; throws `MissingBindingException` when there is none.
    template <class T>
    T& Get(std::string_view id = {}) const {
        return *static_cast<T*>(Get(typeid(T), id));
    }
    /// Null when there is none.
    template <class T>
    T* Find(std::string_view id = {}) const {
        return static_cast<T*>(Find(typeid(T), id));
    }
    /// Those without an id first. Throws rather than give an empty list.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (void* object : GetAll(typeid(T))) all.push_back(static_cast<T*>(object));
        return all;
    }
    /// The concrete type of each distinct registered object.
    std::vector<std::type_index> GetAllInstances() const;

    /// A missing binding is logged and thrown, and the fields after it stay unset.
    void Inject(Injectable& target) const;
    /// The components of the object and of all under it, active or not.
    void InjectAllComponentsOn(const Engine::Object& root) const;

    /// Makes, registers and injects a `T`, which the container owns.
    template <class T>
    T& CreateFromNew(std::string id = {}) {
        const auto created = std::make_shared<T>();
        owned.push_back(created);
        RegisterAndInject({*created, std::move(id)});
        return *created;
    }
    template <class T>
    T& CreateFromNewComponent(Engine::Object& root, std::string id = {}) {
        T& created = root.Add<T>();
        RegisterAndInject({created, std::move(id)});
        return created;
    }

private:
    struct Entry {
        void* object;
        std::string id;
        ContainerRegistry::Facet concrete;
    };

    const std::vector<Entry>& EntriesOf(std::type_index type) const;
    void* Find(std::type_index type, std::string_view id) const;
    void* Get(std::type_index type, std::string_view id) const;
    std::vector<void*> GetAll(std::type_index type) const;
    void RegisterAndInject(const ContainerRegistry& registry);

    std::unordered_map<std::type_index, std::vector<Entry>> entries;
    std::vector<std::shared_ptr<void>> owned;
};

/// Fills the fields that an `Injectable` lists: a pointer or a `Ref` with one service, a vector with all of its type.
class Injector {
public:
    explicit Injector(const DiContainer& container) : container(container) {}

    void operator()(auto&... fields) const { (Fill(fields), ...); }

    template <class T>
    void Fill(T*& field, std::string_view id = {}) const {
        field = &container.Get<T>(id);
    }
    template <class T>
    void Fill(Engine::Ref<T>& field, std::string_view id = {}) const {
        field = container.Get<T>(id);
    }
    template <class T>
    void Fill(std::vector<T*>& field) const {
        field = container.GetAll<T>();
    }

private:
    const DiContainer& container;
};

}  // namespace Talvik::InjectionFramework
