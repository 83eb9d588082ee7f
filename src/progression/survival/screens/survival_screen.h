#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Gonflo {

/// Base of the screens and popups of the survival page. Each starts hidden.
class SurvivalScreen : public Engine::Component {
public:
    void Hide() { object.SetActive(false); }

protected:
    /// Also ends what an earlier showing left running.
    void Display() {
        StopAllRoutines();
        object.SetActive(true);
    }
};

}  // namespace Gonflo
