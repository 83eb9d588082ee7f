#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/injection/project_context.h"

namespace Talvik::InjectionFramework {

/// Sets up its scene when it wakes: binds services, injects every component, then initialises those that ask for it.
/// Give it a root object of its own, because nothing under a root that carries an installer is injected.
class Installer : public Engine::Component {
public:
    /// After the start-up object and before all that uses services.
    static constexpr int WakeOrder = -5;

    int ExecutionOrder() const override { return WakeOrder; }

    /// Registers the object until this installer is destroyed. It is injected once `Setup` has bound everything.
    template <class T>
    T& BindObject(T& service, std::string id = {}) {
        Bind({service, std::move(id)});
        return service;
    }
    template <class T>
    T& FromNew(std::string id = {}) {
        const auto service = std::make_shared<T>();
        owned.push_back(service);
        return BindObject(*service, std::move(id));
    }
    template <class T>
    T& FromNewComponent(std::string id = {}) {
        return BindObject(object.Add<T>(), std::move(id));
    }
    template <class T>
    T& GetBinding(std::string_view id = {}) const {
        return container.Get<T>(id);
    }

    void PrintRegisteredTypes() const;
    void PrintContainer() const;

protected:
    virtual void Setup() = 0;
    virtual void PostSetup() {}
    virtual void PreDestroy() {}

private:
    struct Queued {
        Injectable* injectable;
        IInitializable* initializable;
    };

    void Awake() final;
    void Start() final;
    void OnDestroy() final;

    void Bind(ContainerRegistry registry);
    void SetupSceneObjects();
    void InjectQueue();

    DiContainer& container = ProjectContext::Instance().GetDiContainer();
    std::vector<Queued> injectionQueue;
    std::vector<ContainerRegistry> registryList;
    std::vector<std::shared_ptr<void>> owned;
};

}  // namespace Talvik::InjectionFramework
