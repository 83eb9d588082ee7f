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
    void AddOffer(Look look);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Not too early, and not when there is nothing left for it to work on.
    bool CanFire() const;
    /// A room is being played: not climbing to the chest, nor won or lost.
    static bool HasRoomInPlay();
    void Refresh();
    void OnVideoWatched();

    Engine::Ref<GenericBoosterConfig> config;
    Engine::Ref<Engine::Object> root;
    Engine::Ref<BoosterButton> boosterButton;
    Engine::Ref<Engine::Object> addBoosterButton;
    /// Behind both buttons, as using the last one in stock swaps them.
    Engine::Ref<Engine::Object> boosterActivatedFX;
    /// The seconds until the button may be pressed.
    float disableTimer = 0;
};

}  // namespace Gonflo
