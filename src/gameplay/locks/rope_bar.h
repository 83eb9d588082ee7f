#pragma once

#include "framework/forward.h"
#include "framework/injection/injectable.h"
#include "gameplay/locks/rope_base.h"

namespace Gonflo {

class Box;

/// A numbered bar that balloons drain into. It crumbles at 0 and lets them through.
class RopeBar : public RopeBase, public Framework::Injectable {
public:
    /// Its rubble, hidden until then.
    std::vector<Engine::Ref<Box>> boxes;
    float boxTweenDuration = 0.5f;
    float boxDelay = 0.5f;

    /// Centred on `root`.
    static RopeBar& Build(Engine::Object& root, int value, float width = 9);

    void BreakRope() override;
    void Inject(Framework::Injector& in) override;

private:
    void Awake() override;
    void Start() override;

    Framework::SignalHub* signalHub = nullptr;
};

}  // namespace Gonflo
