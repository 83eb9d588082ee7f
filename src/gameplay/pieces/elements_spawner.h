#pragma once

#include <functional>
#include <limits>

#include "engine/core/component.h"
#include "framework/injection/injectable.h"

namespace Gonflo {

class Level;

enum class ESpawnType { Time, Turns };

/// A nest that brings a new element into its room every few seconds, or every few released balloons.
class ElementsSpawner : public Engine::Component, public Framework::Injectable {
public:
    static constexpr int NoLimit = -1;

    std::function<void(Engine::Object&)> element;
    ESpawnType spawnType = ESpawnType::Time;
    /// Those still to come.
    int objectsToSpawnCount = NoLimit;
    /// It brings in nothing while its room holds so many objects, those that nests brought in among them.
    std::size_t mostInRoom = std::numeric_limits<std::size_t>::max();
    float initialDelayTime = 0;
    float spawnCooldownTime = 5;
    /// The releases that pass without a spawn.
    int initialDelayTurns = 0;
    int spawnCooldownTurns = 1;

    static ElementsSpawner& Build(Engine::Object& root);

    void Inject(Framework::Injector& in) override;

private:
    void Start() override;
    void OnDisable() override { StopSpawn(); }
    void StartSpawn();
    void StopSpawn();
    Engine::Routine SpawnRoutine();
    void OnBalloonSpawned();
    void SpawnElement();

    Framework::SignalHub* signalHub = nullptr;
    Engine::Ref<Level> parentLevel;
    int turnsTillNextSpawn = 0;
};

}  // namespace Gonflo
