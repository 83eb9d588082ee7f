#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Counts down the time without ads that a quest has paid. Its object is active only while there is some.
class NoAdsTimer : public Engine::Component {
public:
    static NoAdsTimer& Build(Engine::Object& root);

private:
    void OnEnable() override { StartRoutine(CountDown()); }
    void OnDisable() override { StopAllRoutines(); }
    void ShowIfActive();
    Engine::Routine CountDown();

    Engine::Ref<Engine::Label> timer;
};

}  // namespace Gonflo
