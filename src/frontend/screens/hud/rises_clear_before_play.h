#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/math.h"

namespace Gonflo {

/// Keeps what waits over the room for play to start, as the prompt to play and the offer over it, off what lies under
/// it and stays there, as a padlock. Once the camera rests on the room, and four times a second after, whatever lies
/// under it sends it up by steps from its own place to the lowest height at which it lies clear of all of it, and it
/// stands there. It stands across the middle of its parent, and keeps its size. What moves with it, as a label that
/// bobs, may be measured in its place.
class RisesClearBeforePlay : public Engine::Component {
public:
    /// What to keep clear of, on the screen in pixels.
    using Taken = std::function<std::vector<Engine::Rect>()>;

    /// From where it stands now, and `clearance` above and below clear of what it keeps clear of, in its own units.
    /// `measured`, when given, is what it keeps clear, in its own place.
    static RisesClearBeforePlay& AddTo(Engine::Object& object, Taken taken, float clearance,
                                       const Engine::Object* measured = nullptr);
    /// Back to its own place, or to a new one, and it looks at once.
    void GoHome();
    void SetHome(Engine::Vec2 anchored);

private:
    void LateUpdate() override;
    /// On the screen; a label by its letters.
    Engine::Rect Shown() const;

    Taken taken;
    float clearance = 0;
    Engine::Ref<const Engine::Object> measured;
    /// Its own place, as its anchored position.
    Engine::Vec2 home;
    float sinceLook = INFINITY;
};

}  // namespace Gonflo
