/*
 * Builds a solid round cactus and pops balloons that collide with it. By default that means only
 * those still inflating; steel balloons are spared in either mode.
 */
#include "gameplay/pieces/killer.h"

#include "engine/physics/colliders.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {

Killer& Killer::Build(Object& root, float radius, bool onlyInflatingBalls) {
    root.SetLayer(LayersInt::WALL);
    root.Add<CircleCollider2D>(radius);
    root.Add<DisableAfterTransition>();
    // The picture is wider than the collider, so the tips stick out: a radius of 0.65 draws 1.625
    // across over a body of 1.3.
    PieceArt::AddSprite(root, onlyInflatingBalls ? "pieces/cactus" : "pieces/cactus_red", Vec2(2.5f * radius))
        .castShadows = true;
    auto& killer = root.Add<Killer>();
    killer.onlyInflatingBalls = onlyInflatingBalls;
    return killer;
}

void Killer::OnCollisionEnter(const Contact2D& contact) {
    Balloon* balloon = Balloon::Of(contact.other);
    if (balloon && (balloon->isInflating || !onlyInflatingBalls) && !balloon->IsSteelBalloon)
        balloon->ExploidCorrectly();
}

}  // namespace Gonflo
