#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The parts of one step on the way to a bonus, for whatever paints the steps.
class UIGridStepToBonusElement : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imageIconBonus;
    Engine::Ref<Engine::Label> textBonus;
    Engine::Ref<Engine::Box> outline;
    Engine::Ref<Engine::Box> inner;
    Engine::Ref<Engine::Box> iconCurrentPosition;
    Engine::Ref<Engine::Box> iconValidatedLevel;
};

}  // namespace Gonflo
