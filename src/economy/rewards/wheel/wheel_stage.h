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
    /// The stage is laid out for this height; a taller one spreads its parts apart and grows the wheel to match.
    static constexpr float LaidOutHeight = 1920;
    /// A point `y` above the middle of a stage of the laid-out height, at the same share of a taller one.
    static Engine::Place Across(float y) { return Engine::Place::At({0.5f, 0.5f + y / LaidOutHeight}); }
    /// Of whichever spin button shows, in `stage`.
    static inline const Engine::Place SpinButton = Across(-590).Size(660, 180);

    Engine::Ref<Engine::Object> safeArea;
    Engine::Ref<Engine::Object> stage;
    Engine::Ref<WheelDisc> disc;
    Engine::Ref<Engine::Button> backButton;
    /// The prize of the spin that is running.
    Engine::Ref<OwedReward> owedPrize;

    static WheelStage Build(Engine::Object& root, std::string_view title, int wedgeCount);
};

}  // namespace Gonflo
