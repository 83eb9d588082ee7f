#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/injection/container_registry.h"

namespace Talvik::InjectionFramework {

/// Offers components of a scene as services: `root.Add<Binding>("Board").Bind(board)`. The scene's installer
/// registers them under the id, for as long as it lives, once its own set-up has bound what it binds.
class Binding : public Engine::Component {
public:
    std::string id;

    explicit Binding(std::string id = {}) : id(std::move(id)) {}

    template <std::derived_from<Engine::Component> T>
    Binding& Bind(T& component) {
        components.emplace_back(component, std::string());
        return *this;
    }

private:
    friend class Installer;

    std::vector<ContainerRegistry> components;
};

}  // namespace Talvik::InjectionFramework
