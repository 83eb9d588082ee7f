#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/injection/container_registry.h"

namespace Talvik::InjectionFramework {

/// Offers components of a scene as services: `root.Add<Binding>().Bind(board)`. The scene's installer registers them.
class Binding : public Engine::Component {
public:
    std::string id;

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
