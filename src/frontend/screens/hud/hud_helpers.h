#pragma once

#include <memory>
#include <optional>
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

    /// A line across the foot of the screen, just before the camera, that fills as a level goes on: a share for each
    /// room passed and, within the room, for what its lock has been paid.
    static FullScreenProgressBar& Build(Engine::Object& root);

    void UpdateProgress(float progress);
    /// From 0 to 1.
    float Shown() const { return shown; }

private:
    void LateUpdate() override;
    /// Null outside a level's normal play.
    std::optional<float> LevelProgress();
    void FollowCamera();

    float shown = 0;
    int room = -1;
    int roomLockValue = 0;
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
