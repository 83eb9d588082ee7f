#pragma once

#include "framework/injection/installer.h"

namespace Talvik::InjectionFramework {

/// Injects its object and all under it when it wakes. Only for objects put together by hand: `Instantiate` needs none.
class AutoInjector : public Engine::Component {
public:
    int ExecutionOrder() const override { return Installer::WakeOrder + 1; }

private:
    void Awake() override { ProjectContext::Instance().GetDiContainer().InjectAllComponentsOn(object); }
};

}  // namespace Talvik::InjectionFramework
