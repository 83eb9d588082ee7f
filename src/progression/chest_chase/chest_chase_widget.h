#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// The chest chase's button on the map, with its countdown. It starts hidden, and hides when the event is finished.
class ChestChaseWidget : public Engine::Component {
public:
    static ChestChaseWidget& Build(Engine::Object& root);

private:
    void OnChestChaseEventFinished() { object.SetActive(false); }
};

}  // namespace Gonflo
