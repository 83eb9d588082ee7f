/*
 * Starts a loose box with its scene, and lets it be stopped and resumed with the same motion.
 */
#include "gameplay/enemies/enemy_box.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

using namespace Engine;

namespace Gonflo {

void EnemyBox::Start() {
    if (!rigidbody2D) rigidbody2D = object.GetInChildren<Rigidbody2D>();
    if (!collider2D) collider2D = object.GetInChildren<Collider2D>();
    StartEnemyBox();
}

void EnemyBox::StartEnemyBox() {
    active = true;
    rigidbody2D->SetType(BodyType::Dynamic);
}

void EnemyBox::StopEnemyBox() {
    active = false;
    // Saved before the body is stopped, which would lose the velocity.
    savedPosition = transform.Position();
    savedVelocity = rigidbody2D->Velocity();
    rigidbody2D->Stop();
    rigidbody2D->SetType(BodyType::Kinematic);
}

void EnemyBox::RestartEnemyBox() {
    // A box already moving must not jump back to an old saved position.
    if (active) return;
    StartEnemyBox();
    transform.SetPosition(savedPosition);
    rigidbody2D->SetVelocity(savedVelocity);
}

}  // namespace Gonflo
