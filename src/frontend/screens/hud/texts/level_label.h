#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Writes the level in play into the label on its object each time it is enabled. A mini-game has no number.
class LevelLabel : public Engine::Component {
public:
    /// "LV.07" in place of "Level 7".
    bool miniVersion;

    explicit LevelLabel(bool miniVersion = false) : miniVersion(miniVersion) {}

    /// The label in the middle of the HUD's top row.
    static Engine::Object& AddToHud(Engine::Object& parent);

private:
    void OnEnable() override;
};

}  // namespace Gonflo
