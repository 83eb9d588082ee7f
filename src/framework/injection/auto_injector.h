#pragma once

#include "framework/injection/installer.h"

namespace Talvik::InjectionFramework {

/// Injects its object and all under it, inactive ones too, when it wakes, before anything else of its template wakes.
/// A template that is instantiated after its scene's installer has woken, and holds something that needs services,
/// carries one on its root.
class AutoInjector : public Engine::Component {
public:
    int ExecutionOrder() const override { return Installer::WakeOrder + 1; }

private:
    void Awake() override { ProjectContext::Instance().GetDiContainer().InjectAllComponentsOn(object); }
};

}  // namespace Talvik::InjectionFramework
