/*
 * Builds a nest and runs its spawning. Start waits until the level is activated, and StartSpawn
 * then sets off either a timed routine or a listener that counts released balloons. Both lead to
 * SpawnElement, which checks the limits, builds the element under the level and starts it.
 * StopSpawn ends both ways at once, so it serves the last spawn as well as disabling.
 */
#include "gameplay/pieces/elements_spawner.h"

#include "engine/tween/tweens.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/piece_art.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float NestSize = 1.9f;

}  // namespace

ElementsSpawner& ElementsSpawner::Build(Object& root) {
    PieceArt::AddSprite(root, "pieces/nest", Vec2(NestSize), {}, PieceArt::DecalOrder)
        .transform.SetLocalPosition({0, 0, PieceArt::DecalZ});
    root.Add<DisableAfterTransition>();
    return root.Add<ElementsSpawner>();
}

void ElementsSpawner::Inject(Framework::Injector& in) {
    in(signalHub);
}

void ElementsSpawner::Start() {
    parentLevel = object.GetInParents<Level>();
    if (!parentLevel) return object.Destroy();
    if (parentLevel->activated) return StartSpawn();
    parentLevel->OnLevelActivated.Subscribe(*this, [this] {
        // Dropped first, so that another activation of the level can't set off a second round of
        // spawning.
        parentLevel->OnLevelActivated.Unsubscribe(*this);
        StartSpawn();
    });
}

void ElementsSpawner::StartSpawn() {
    if (spawnType == ESpawnType::Time) {
        StartRoutine(SpawnRoutine());
        return;
    }
    turnsTillNextSpawn = initialDelayTurns;
    signalHub->Get<BalloonCreated>().AddListener(this, [this](Balloon*) { OnBalloonSpawned(); });
}

void ElementsSpawner::StopSpawn() {
    signalHub->Get<BalloonCreated>().RemoveListener(this);
    StopAllRoutines();
}

Routine ElementsSpawner::SpawnRoutine() {
    co_await Seconds(initialDelayTime);
    for (;;) {
        SpawnElement();
        co_await Seconds(spawnCooldownTime);
    }
}

void ElementsSpawner::OnBalloonSpawned() {
    // The test reads the count before lowering it. With a delay of 2, the first two releases find
    // 2 and 1 and pass, and the third finds 0 and spawns.
    if (turnsTillNextSpawn-- > 0) return;
    turnsTillNextSpawn = spawnCooldownTurns;
    SpawnElement();
}

void ElementsSpawner::SpawnElement() {
    // A full room leaves the count as it is, so a skipped spawn is not used up.
    if (objectsToSpawnCount == 0 || parentLevel->object.Children().size() >= mostInRoom) return;
    // A negative count means no limit and is never lowered. When the last one is taken the
    // triggers stop here, but that element is still built below.
    if (objectsToSpawnCount > 0 && --objectsToSpawnCount == 0) StopSpawn();

    Object& spawned = *Instantiate("Spawned", &parentLevel->object, [this](Object& root) {
        root.transform.SetPosition(transform.Position());
        element(root);
        return &root;
    });
    // Each grows by itself: a body that moves under a growing parent is flung out of the room.
    for (Object* part : spawned.Children()) {
        const Vec3 scale = part->transform.LocalScale();
        part->transform.SetLocalScale(0);
        Tweens::Scale(part->transform, scale, GrowSeconds).SetEase(Ease::InCubic);
    }
    // It comes into a room in play, whose start it missed.
    parentLevel->StartPieces(spawned, false);
    // The enemy owns the call, so that it sets off even if the nest is switched off while it grows.
    if (Enemy* enemy = spawned.GetInChildren<Enemy>()) CallAfter(*enemy, GrowSeconds, [enemy] { enemy->StartEnemy(); });
}

}  // namespace Gonflo
