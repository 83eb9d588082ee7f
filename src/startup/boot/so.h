#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/utility/so_singleton.h"

namespace Gonflo {

/// The start-up object: first to wake in the services scene, it initialises the settings assets, and lets the router
/// scene in once remote configuration has been applied.
class SO : public Engine::Component {
public:
    std::vector<Engine::Ref<Framework::SOSSingletonBase>> listSosingleton;

    /// Raised once, when remote configuration has been applied. What wakes in the services scene comes too early to
    /// read the hub, and waits for this.
    static Engine::Event<>& OnABTestInitializedEvent();

    bool IsInit() const { return isInit; }
    void OnABTestHandlerInitialized();

    int ExecutionOrder() const override { return -10; }

private:
    void Awake() override;
    Engine::Routine Initialize();

    bool isInit = false;
};

}  // namespace Gonflo
