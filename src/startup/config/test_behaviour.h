#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Base of a component that exists for one A/B test. It asks once, as it wakes, whether the test is on.
class TestBehaviour : public Engine::Component {
protected:
    bool isEnabled = false;

    virtual bool IsEnabled() const = 0;
    /// At the start and at the end, and only while the test is on.
    virtual void Initialize() {}
    virtual void DeInitialize() {}

private:
    void Awake() final { isEnabled = IsEnabled(); }
    void Start() final {
        if (isEnabled) Initialize();
    }
    void OnDestroy() final {
        if (isEnabled) DeInitialize();
    }
};

}  // namespace Gonflo
