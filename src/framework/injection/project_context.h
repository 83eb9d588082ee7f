#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "framework/injection/di_container.h"

namespace Talvik::InjectionFramework {

/// Owns the run's one container. Installers inject their scenes as they wake; a template instantiated later is
/// injected only when it carries an `AutoInjector`, or by the code that makes it.
class ProjectContext : public Engine::Tracked {
public:
    static constexpr std::string_view ProjectInstallerFilename = "ProjectInstaller";

    /// Builds the installer of the services that last for the run. The app sets it before the first scene.
    std::function<void(Engine::Object&)> projectInstallerTemplate;

    static ProjectContext& Instance();
    /// Brings in the project installer, the first time it is called.
    void TryInit();
    DiContainer& GetDiContainer() { return diContainer; }

private:
    DiContainer diContainer;
    bool isInitialized = false;
};

/// A service of the run's container, for code that nobody injects: `Resolve<UIFrame>().Open<Shop>()`.
template <class T>
T& Resolve() {
    return ProjectContext::Instance().GetDiContainer().Get<T>();
}

}  // namespace Talvik::InjectionFramework
