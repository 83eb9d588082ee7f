#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace Engine {
class Material;
}

namespace Gonflo {

/// Hands a progress to the materials that draw it.
class FullScreenProgressBar : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Material>> materials;

    void UpdateProgress(float progress);
};

/// Deactivates its object when it wakes, unless the survival mode is on and has cooled down.
class HideWhenSurvivalDisabled : public Engine::Component {
private:
    void Awake() override;
};

/// Hides the label on its object for as long as a room's tip is showing, or the opening pan runs: the rooms that
/// pass under it on their way down would show through.
class HideIfTutorialIsOpen : public Engine::Component {
private:
    void Update() override;
};

/// Lasts until its clip says that it is done.
class ColorBall : public Engine::Component {
public:
    void OnAnimationEvent() { object.Destroy(); }
};

}  // namespace Gonflo
