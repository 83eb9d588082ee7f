#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/color.h"

namespace Engine {
class Animator;
class Box;
class Material;
}  // namespace Engine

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

/// Hides the label on its object for as long as a room's tip is showing.
class HideIfTutorialIsOpen : public Engine::Component {
private:
    void Update() override;
};

/// A dot of colour that swells and fades once, and is gone when its clip says so.
class ColorBall : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Box> image;

    /// On `parent`, as large as it is.
    static ColorBall& Build(Engine::Object& parent, Engine::Color color);

    void OnAnimationEvent() { object.Destroy(); }
};

}  // namespace Gonflo
