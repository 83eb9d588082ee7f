#pragma once

#include <string>

#include "engine/core/component.h"

namespace Gonflo {

class Balloon;
class ModeBanner;
class ModeGauge;

struct InGameMode {
    /// Terms to translate; the title also names the mode in analytics.
    std::string title;
    std::string tuto;
    std::string icon;

    /// It is running.
    bool Enabled = false;
    float startTime = 0;
    /// The balloons counted when it started.
    int startCount = 0;
};

/// Starts and ends the fever and bomb modes, from a gauge that big balloons fill or after every few rooms. What a
/// touch does in them is up to the `BalloonManager`. It lasts for the run.
class InGameModesController : public Engine::Component {
public:
    static constexpr const char* AUTO_TRIGGER_NEXT_ROOM = "autoTriggerNextRoom";
    static constexpr const char* ROOM_PASS_COUNTER = "RoomPassCounter";

    InGameMode feverMode{"FEVER", "Hold to fire bubbles!", "balloons/fever"};
    InGameMode bombMode{"BOMB", "Tap to launch a bomb!", "balloons/bomb"};

    /// With its canvas, and listening to the level's events.
    static InGameModesController& Build(Engine::Object& root);
    /// Null until the first level.
    static InGameModesController* Instance();

    float CounterValue() const { return counterValue; }
    /// The banner of the mode that runs, if one does.
    const ModeBanner* ShownBanner() const;
    void OnBalloonCreated(Balloon* balloon);
    /// A room was passed.
    void UpdateAutoTrigger();
    void StartMode(InGameMode& mode);
    void StopMode(InGameMode& mode);
    void StopAllModes();
    void ResetCounterValue();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Whether the modes can come in this level.
    static bool Running();
    bool FeverConditions() const;
    bool BombConditions() const;
    void UpdateModes();
    void UpdateCounter();
    ModeBanner& Banner() const;

    Engine::Ref<ModeBanner> banner;
    Engine::Ref<ModeBanner> bannerReworked;
    Engine::Ref<ModeGauge> gauge;
    float counterValue = 0;
    /// At the last release.
    float lastCounterValue = 0;
    /// That of a full gauge.
    float rangeValueMax = 0;
    int balloonsCount = 0;
};

}  // namespace Gonflo
