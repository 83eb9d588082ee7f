#pragma once

#include "engine/core/component.h"

namespace Theme {
class Counter;
}

namespace Gonflo {

class SurvivalView;

/// The stock of survival tickets, with a button that offers one more.
class SurvivalTicketCounter : public Engine::Component {
public:
    static SurvivalTicketCounter& Build(Engine::Object& root, SurvivalView& view);

private:
    void Awake() override;
    void RefreshCounter();

    Engine::Ref<Theme::Counter> ticketCounter;
};

}  // namespace Gonflo
