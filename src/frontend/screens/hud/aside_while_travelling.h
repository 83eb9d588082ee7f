#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Fades what it is put on out while the camera travels over the rooms, in the opening pan and in a climb, when their
/// padlocks pass up behind the top bar, or the rooms below pass under the cards at the foot; it comes back once the
/// camera rests. Meanwhile a touch on it goes through. What stands in the top bar also keeps out of the way of the
/// chest, which rises up under it as the balloons drain into it, from the climb to the end room on.
class AsideWhileTravelling : public Engine::Component {
public:
    enum class When {
        Travelling,
        TravellingAndForTheChest,
        /// What the camera's travels leave be, as the boosters at the foot, which the end of play puts out of use.
        ForTheChest,
    };

    static AsideWhileTravelling& AddTo(Engine::Object& object, When when = When::Travelling);

private:
    void Update() override;

    Engine::Ref<Engine::CanvasGroup> group;
    When when = When::Travelling;
};

}  // namespace Gonflo
