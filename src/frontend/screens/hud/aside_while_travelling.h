#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Fades what it is put on out while the camera travels over the rooms, in the opening pan and in a climb, when their
/// padlocks pass up behind the top bar, or the rooms below pass under the cards at the foot; it comes back once the
/// camera rests. Meanwhile a touch on it goes through.
class AsideWhileTravelling : public Engine::Component {
public:
    /// How long it takes to go or to come back. A climb shows the room ahead once what stands in the top bar is gone.
    static constexpr float FadeSeconds = 0.25f;

    enum class When {
        Travelling,
        /// What stands in the top bar over the room, as the level's title and the rooms' dots. It also keeps out of the
        /// way of the chest, which rises up under it as the balloons drain into it, from the climb to the end room
        /// on, and of a padlock, a chest or an enemy that comes near under it, as a padlock that the balloons push up
        /// against the top of a squat screen.
        InTheTopBar,
        /// What the camera's travels leave be, as the boosters at the foot, which the end of play puts out of use.
        ForTheChest,
    };

    static AsideWhileTravelling& AddTo(Engine::Object& object, When when = When::Travelling);

private:
    void Update() override;
    /// Whether a piece of the room shows under it or near enough to reach it before it has faded.
    bool IsInTheWay() const;

    Engine::Ref<Engine::CanvasGroup> group;
    When when = When::Travelling;
};

}  // namespace Gonflo
