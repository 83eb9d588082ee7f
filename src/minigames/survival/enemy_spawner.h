#pragma once

#include "engine/core/component.h"
#include "engine/core/json.h"
#include "minigames/survival/survival_round_info.h"

namespace Engine {
class WorldText;
}

namespace Gonflo {

class Level;
class PoissonDiscSpawner;
class RopeNumber;

/// Runs the rounds of a survival room. When its `RopeNumber` breaks, the balloons are cashed in, the lock closes again
/// and one more enemy comes.
class EnemySpawner : public Engine::Component {
public:
    /// `root` is a child of the room, at its origin.
    static EnemySpawner& Build(Engine::Object& root);
    /// The lock of a round after the first.
    static int DefineRopeValue(int round);

    /// Starts the first round, unless the survival menu chooses the rounds.
    void Init();
    void InitLevel(const SurvivalRoundInfo& roundInfo);

private:
    void Awake() override;
    void OnSuccess();
    void OnRoundCompleted();
    void SetUpRound(const SurvivalRoundInfo& roundInfo);
    void LaunchNextRound();
    static int DefineNbMoveInTransition();
    Engine::Routine AddMoves(int count);
    /// None at all when there is no room for every one.
    void AddEnemy(const std::vector<Engine::Template<Enemy>>& templates, int count);
    std::vector<Engine::Vec3> GetRandomPositions(int count) const;
    void UpdateText();

    Engine::Ref<PoissonDiscSpawner> poissonDiscSpawner;
    Engine::Ref<RopeNumber> ropeNumber;
    Engine::Ref<Level> level;
    Engine::Ref<Engine::WorldText> roundText;
    int rounds = 1;
};

namespace Pieces {
void BuildEnemySpawner(Engine::Object& piece, const Engine::Json& entry);
}

}  // namespace Gonflo
