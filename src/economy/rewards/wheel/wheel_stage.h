#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/canvas/place.h"
#include "frontend/forward.h"

namespace Gonflo {

class OwedReward;
class WheelDisc;

/// The parts of a wheel's screen: title, wheel, coin balance and the way out.
struct WheelStage {
    static constexpr const char* VideoPlacement = "SpinFortuneWheel";
    /// Of whichever spin button shows, in `stage`.
    static inline const Engine::Place SpinButton = Engine::Place::Center(0, -590).Size(660, 180);

    Engine::Ref<Engine::Object> safeArea;
    Engine::Ref<Engine::Object> stage;
    Engine::Ref<WheelDisc> disc;
    Engine::Ref<Engine::Button> backButton;
    /// The prize of the spin that is running.
    Engine::Ref<OwedReward> owedPrize;

    static WheelStage Build(Engine::Object& root, std::string_view title, int wedgeCount);
};

}  // namespace Gonflo
