#pragma once

#include "engine/core/core.h"

namespace Gonflo {

class GameBackground;
class RoomShell;
class RopeBase;

/// What kind of room a template makes.
class LevelInterface : public Engine::Component {
public:
    /// A puzzle room, from the list's bonus rooms.
    bool isBonusLevel = false;
    bool isMiniGame = false;
};

/// One room of a level, at the root of its pieces. It starts them when the camera arrives.
class Level : public LevelInterface {
public:
    /// Its lock was raised because the level is a hard one.
    bool isHarderLevel = false;
    /// Its `downWall` is the room's floor.
    Engine::Ref<GameBackground> background;
    Engine::Ref<RoomShell> shell;
    /// False in the rooms above the first.
    bool startEnemiesAtStart = true;
    /// In play: from the start of the climb towards it until its lock breaks.
    bool activated = false;

    /// Raised at the end of `ActivateLevel`.
    Engine::Event<> OnLevelActivated;
    Engine::Event<> OnLevelDeactivated;

    void ActivateLevel();
    /// Sets going what lies under `pieces` as the room's coming into play does for all of its own: paths, buttons,
    /// locks, late pieces and, unless told not to, enemies. For a piece that comes once the room is in play.
    void StartPieces(Engine::Object& pieces, bool withEnemies = true);
    /// Starts only what must already move while the camera climbs.
    void ActivateLevelBeforeCameraEnds();
    void DeActivateLevel();
    void DisableAllEnemies();
    /// Deactivates all but `count` enemies, keeping those that appear in the earliest loops. Negative keeps all.
    void CapEnemies(int count);

    /// How many times the player has gone round the level list.
    int GetLevelLoops() const;
    /// The first lock under the room; null without one.
    RopeBase* FirstLock() const;
    /// The object that carries the floor, which is what moves in a climb; null without a floor.
    Engine::Object* Floor() const;
};

}  // namespace Gonflo
