#pragma once

#include "engine/core/component.h"
#include "framework/injection/injectable.h"
#include "frontend/forward.h"

namespace Gonflo {

class DailyRewardWheelManager;

/// The map's way to the daily wheel or, without the new daily rewards, to the daily chest. It is there once a free
/// spin is due or has been had, and a hand points at it until then. Its badge shows while a spin, or the day's pick,
/// is there to be had.
class DailyrewardButton : public Engine::Component, public Framework::Injectable {
public:
    /// `root` is a slot of a side column.
    static DailyrewardButton& Build(Engine::Object& root);

    void OnButtonClicked();
    void Inject(Framework::Injector& in) override;

private:
    void Start() override;
    void Update() override;

    DailyRewardWheelManager* dailyRewardWheelManager = nullptr;
    Engine::Ref<Theme::ChunkyButton> button;
    Engine::Ref<Engine::Object> tutorialHand;
};

}  // namespace Gonflo
