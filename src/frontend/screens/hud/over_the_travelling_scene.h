#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Engine {
class DeclaredOverlap;
}

namespace Gonflo {

/// Put on what the level's interface shows over the rooms. While the camera travels over them, in the opening pan, a
/// climb and the end room, the rooms' padlocks, enemies and chest pass under it by design: it is declared to lie over
/// them meanwhile, and stays as it is, its buttons taking touches all along.
class OverTheTravellingScene : public Engine::Component {
public:
    /// How long what gives way takes to go or to come back.
    static constexpr float FadeSeconds = 0.25f;

    enum class Kind {
        Stays,
        /// What the end of play spends, as the moves: it fades aside once the last lock breaks, as the chest rises up
        /// under it.
        SpentAtTheEnd,
        /// What stands in the top bar over the room, as the level's title and the rooms' dots. It also fades aside for
        /// the chest, which rises up under it as the balloons drain into it, and for a padlock, a chest or an enemy
        /// that comes near under it, as a padlock that the balloons push up against the top of a squat screen.
        GivesWay,
    };

    static OverTheTravellingScene& AddTo(Engine::Object& object, Kind kind = Kind::Stays);

private:
    void Update() override;
    /// Whether a piece of the room shows under it or near enough to reach it before it has faded.
    bool IsInTheWay() const;

    Engine::Ref<Engine::DeclaredOverlap> passing;
    Engine::Ref<Engine::CanvasGroup> group;
    Kind kind = Kind::Stays;
};

}  // namespace Gonflo
