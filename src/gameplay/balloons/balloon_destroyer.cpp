/*
 * Clears a trigger zone of what enters it: a balloon vanishes, another pooled body goes back to
 * its pool, and an enemy box is destroyed if its tag permits.
 */
#include "gameplay/balloons/balloon_destroyer.h"

#include "engine/physics/colliders.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy_box.h"
#include "gameplay/flow/manager/game_manager.h"

using namespace Engine;

namespace Gonflo {

BalloonDestroyer& BalloonDestroyer::Build(Object& root, Vec2 size) {
    // On the default layer it would meet no balloon.
    root.SetLayer(LayersInt::SURFACE);
    root.Add<BoxCollider2D>(size).SetTrigger(true);
    return root.Add<BalloonDestroyer>();
}

void BalloonDestroyer::OnTriggerEnter(const Contact2D& contact) {
    const GameManager* game = GameManager::Instance();
    Object& stray = contact.other.object;
    // Without a game manager the zone works at once; with one it waits for play to start.
    if ((game && !game->GameHasStarted()) || !layerMask.Contains(stray.Layer())) return;

    // Parents are searched too, so that a collider on a child still leads to the balloon that owns
    // it.
    if (Balloon* balloon = stray.GetInParents<Balloon>()) {
        balloon->Vanish();
    } else if (auto* ball = stray.GetInParents<PooledComponent>()) {
        ball->ReturnToPool();
    } else if (stray.Layer() == LayersInt::ENEMY) {
        const auto* box = stray.GetInParents<EnemyBox>();
        if (box && box->object.tag == Tags::CAN_BE_DESTROYED) stray.Destroy();
    }
}

}  // namespace Gonflo
