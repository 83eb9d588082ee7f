/*
 * Assembles a bomb balloon without gravity below the given root, and ropes it to the room's first
 * lock each time the component is enabled. Build fills in the bomb only after it has added the
 * component, so OnEnable must cope with a reference that is still empty.
 */
#include "gameplay/pieces/bomb_pre_set.h"

#include "engine/physics/rigidbody_2d.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/obstacles/disable_after_transition.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float BurstValueFactor = 3;
/// Light enough for any balloon to carry, and too sluggish to drift off by itself.
constexpr float BombMass = 0.5f;
constexpr float BombDamping = 3;

}  // namespace

BombPreSet& BombPreSet::Build(Object& root, float size) {
    Balloon& bomb = Balloon::Build(root.AddChild("Bomb"), Balloon::Look::Bomb);
    bomb.transform.SetLocalScale(size);
    bomb.body->SetGravityScale(0);
    bomb.body->SetMass(BombMass);
    bomb.body->SetLinearDamping(BombDamping);
    bomb.DisableText();
    root.Add<DisableAfterTransition>();
    auto& preset = root.Add<BombPreSet>();
    preset.bombBalloon = bomb;
    return preset;
}

void BombPreSet::OnEnable() {
    if (!bombBalloon) return;
    // The level is looked up among the parents, so the bomb has to be enabled beneath one.
    bombBalloon->SetRope(Ref(object.GetInParents<Level>())->FirstLock(), false);
    bombBalloon->bombExploidValueFactor = BurstValueFactor;
}

}  // namespace Gonflo
