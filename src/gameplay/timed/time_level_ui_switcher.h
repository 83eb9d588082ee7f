#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Turns the titles and icons that stand for moves into those of time, where the clock replaces the moves counter.
class TimeLevelUISwitcher : public Engine::Component {
public:
    /// A term to translate. Empty leaves the titles alone.
    std::string newTitle = "Time";
    std::string newIcon = "icons/clock";
    /// Off, it waits three frames, so as to overwrite what other components fill in as they start.
    bool setInAwake = false;
    std::vector<Engine::Ref<Engine::Label>> moveTitles;
    std::vector<Engine::Ref<Engine::Image>> moveIcons;

    void SwitchToTargetTitleAndIcon();

private:
    void Start() override;
    Engine::Routine SwitchOnceFilled();
};

}  // namespace Gonflo
