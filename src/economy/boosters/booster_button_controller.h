#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class BoosterButton;
class GenericBoosterConfig;

/// A booster's slot under the room: its button, or with no stock an offer that grants it for a video and fires it.
class BoosterButtonController : public Engine::Component {
public:
    /// Fills `root` with the slots of all boosters, in the look that the cohort asks for.
    static void BuildRow(Engine::Object& root);

private:
    enum class Look { Square, Round, Named };

    static void Build(Engine::Object& slot, GenericBoosterConfig& config, Look look);
    void AddOffer();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();
    void OnVideoWatched();

    Engine::Ref<GenericBoosterConfig> config;
    Engine::Ref<Engine::Object> root;
    Engine::Ref<BoosterButton> boosterButton;
    Engine::Ref<Engine::Object> addBoosterButton;
    /// The seconds until the button may be pressed.
    float disableTimer = 0;
};

}  // namespace Gonflo
