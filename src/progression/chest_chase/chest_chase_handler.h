#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class ChestChaseWidget;

/// As the map opens, starts the chest chase or shows how it ended; while it runs, marks its level and watches the
/// clock.
class ChestChaseHandler : public Engine::Component {
public:
    explicit ChestChaseHandler(ChestChaseWidget& widget);

private:
    void Start() override;
    Engine::Routine WaitForEventEnd();

    Engine::Ref<ChestChaseWidget> widget;
};

}  // namespace Gonflo
