/*
 * Builds a ball that hangs as a kinematic body and falls once it is made dynamic. Bursting only
 * deactivates the object, so a reset can put the same ball back in play.
 */
#include "minigames/balls_in_cups/balloon_balls_in_cups.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Gravity points up.
constexpr float GravityScale = -0.5f;
constexpr float SidewaysDamping = 0.99f;
constexpr PhysicsMaterial2D Rubber{.friction = 0.05f, .bounciness = 0.1f};

}  // namespace

// The root must already be in its place, because its local position is recorded here as the one to
// return to.
BalloonBallsInCups& BalloonBallsInCups::Build(Object& root, int colorID) {
    root.SetLayer(LayersInt::BALLOON);
    auto& ball = root.Add<BalloonBallsInCups>();
    ball.colorID = colorID;
    ball.originalPosition = root.transform.LocalPosition();
    ball.body = root.Add<Rigidbody2D>(BodyType::Kinematic);
    ball.body->SetGravityScale(GravityScale);
    root.Add<CircleCollider2D>(Diameter / 2).SetMaterial(Rubber);
    ball.look = BallLook::Build(root, GlobalVariables::Instance().balloonMaterials.at(colorID), Diameter);
    ball.trail = ball.look.AddTrail(Diameter);
    return ball;
}

Vec2 BalloonBallsInCups::Velocity() const {
    return body->Velocity();
}

void BalloonBallsInCups::Release() {
    body->SetType(BodyType::Dynamic);
}

// Only x is scaled, so the fall is not slowed. Fifty calls leave about 60% of the sideways speed.
void BalloonBallsInCups::Damp() {
    body->SetVelocity(Velocity() * Vec2(SidewaysDamping, 1));
}

void BalloonBallsInCups::Burst() {
    QZPoolManager::Instance().SpawnSplash(transform.Position(), look.skin->MaterialColor());
    object.SetActive(false);
}

// The body type is left alone, so a released ball stays dynamic and falls again. The trail is
// cleared after the move, or it could draw a streak from the old place to the new one.
void BalloonBallsInCups::Reset() {
    transform.SetLocalPosition2D(originalPosition);
    object.SetActive(true);
    body->Stop();
    trail->Clear();
}

}  // namespace Gonflo
