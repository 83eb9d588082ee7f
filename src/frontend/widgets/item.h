#pragma once

#include "engine/core/component.h"

// Apart from the shop's own items, which are records.
namespace Gonflo::Widgets {

/// Names the part of its object that a screen shows of it.
class Item : public Engine::Component {
public:
    Engine::Ref<Engine::Object> objectToShowInUI;

    Engine::Object* GetObjectToShowInUI() const { return objectToShowInUI.Get(); }
};

}  // namespace Gonflo::Widgets
