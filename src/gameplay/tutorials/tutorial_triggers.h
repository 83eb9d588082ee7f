#pragma once

#include "engine/core/json.h"
#include "framework/signals/signal_hub.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/tutorials/gameplay_tutorial_trigger.h"

namespace Gonflo {

class GenericBoosterConfig;

/// A lesson that is learnt when the signal comes.
template <class Signal>
class SignalTutorialTrigger : public GameplayTutorialTrigger {
    void Activate() override {
        signalHub->Get<Signal>().AddListener(this, [this](auto...) { HideTutorialPopup(); });
    }
};

using TouchPadlockGameplayTutorialTrigger = SignalTutorialTrigger<BalloonTouchedRope>;
using PressButtonGameplayTutorialTrigger = SignalTutorialTrigger<Button3DPressed>;
using ObstacleActivatedTutorialTrigger = SignalTutorialTrigger<ObstacleActivated>;
using RemoveRopeTutorialTrigger = SignalTutorialTrigger<RopeBarDestroyed>;

/// Learnt when a balloon of at least that value is released.
class InflateGameplayTutorialTrigger : public GameplayTutorialTrigger {
public:
    int balloonValueToCompleteTutor = 1;

private:
    void Activate() override;
};

/// Offers the button that breaks the lock for a video, and is learnt when that has gone.
class HammerRVTutorialTrigger : public GameplayTutorialTrigger {
    void Activate() override;
    void HideTutorialPopup() override;
    Engine::Routine AwaitButtonGone();
};

/// Has a booster's button introduce itself, with no bubble.
class BoosterTutorialTrigger : public GameplayTutorialTrigger {
public:
    Engine::Ref<GenericBoosterConfig> boosterToActivate;

private:
    void ShowTutorialPopup() override {}
    void Activate() override;
};

namespace Pieces {

/// content/rooms/README.md lists their fields.
void BuildTip(Engine::Object& piece, const Engine::Json& entry);
void BuildBoosterTip(Engine::Object& piece, const Engine::Json& entry);

}  // namespace Pieces
}  // namespace Gonflo
