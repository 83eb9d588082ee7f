#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// A line of the debug panel that shows or hides a frame-rate counter.
class FPSButton : public Engine::Component {
public:
    static FPSButton& Build(Engine::Object& line);

    void ToggleValueChanged(bool on);

private:
    Engine::Ref<Engine::Object> counter;
};

}  // namespace Gonflo
