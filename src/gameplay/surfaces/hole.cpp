/*
 * Catches balloons that touch a round trigger and sinks them out of sight. Enter and stay contacts
 * run the same test, so a balloon that merely overlaps the edge at first can still be taken later.
 * Swallow removes it from the manager, Sink moves and shrinks it with a tween, and OnSunk leaves
 * it disabled at the end. Swallow and OnSunk are virtual, so a derived hole can change either
 * step.
 */
#include "gameplay/surfaces/hole.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/surfaces/surface.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int RimPoints = 8;
constexpr float SinkDepth = 2.5f;
constexpr float SwirlSeconds = 5;

}  // namespace

Hole& Hole::Build(Object& root, float radius) {
    auto& hole = root.Add<Hole>();
    hole.Dress(radius, "pieces/hole", true);
    return hole;
}

void Hole::Dress(float radius, const char* art, bool swirls) {
    object.SetLayer(LayersInt::SURFACE);
    object.Add<Surface>().eSurfaceType = ESurfaceType::HOLE;
    overlapCollider = object.Add<CircleCollider2D>(radius);
    overlapCollider->SetTrigger(true);

    Object& look = object.AddChild("Look");
    look.transform.SetLocalPosition({0, 0, PieceArt::DecalZ});
    PieceArt::AddSprite(look, art, Vec2(2.1f * radius), {}, PieceArt::DecalOrder);
    if (!swirls) return;
    PieceArt::Spin(PieceArt::AddSprite(look, "pieces/swirl", Vec2(1.9f * radius), {}, PieceArt::DecalOrder + 1).object,
                   SwirlSeconds);
}

void Hole::OnTriggerEnter(const Contact2D& contact) {
    Balloon* balloon = Balloon::Of(contact.other);
    if (balloon && !balloon->isInflating && CheckIfBalloonIsInside(*balloon)) Swallow(*balloon);
}

bool Hole::CheckIfBalloonIsInside(const Balloon& balloon) const {
    int outside = 0;
    for (int i = 0; overlapCollider && i < RimPoints; ++i) {
        // The scale serves as the balloon's diameter: at scale 2 the eight points lie 1 unit from
        // its centre, 45 degrees apart.
        const Vec2 rim = DirectionAt(360.f * float(i) / RimPoints) * balloon.Scale() / 2.f;
        outside += !overlapCollider->ContainsPoint(balloon.transform.Position2D() + rim);
    }
    return outside < balloonPointsOutside;
}

void Hole::Swallow(Balloon& balloon) {
    if (BalloonManager* balloons = BalloonManager::Instance()) balloons->RemoveBalloon(balloon);
    Sink(balloon);
}

void Hole::Sink(Balloon& balloon) {
    balloon.ChangeAllColliderLayers(LayersInt::HOLE_BALLOON);
    // The body is made kinematic and stopped before the tween begins, so that physics does not
    // pull against the positions that the tween sets.
    balloon.body->SetType(BodyType::Kinematic);
    balloon.body->Stop();

    // The hole's own z scale stretches both depth and duration: at 2, the balloon ends at z 5
    // after 1.25 seconds.
    const float depth = transform.LocalScale().z;
    const Vec3 from = balloon.transform.Position();
    const Vec3 to(transform.Position2D(), SinkDepth * depth);
    // The starting size is copied, because each step overwrites the scale. At t = 0.5 the balloon
    // is down to 0.51 of its size but only 1/256 of the way deeper.
    const auto sink = [&balloon, from, to, size = balloon.Scale()](float t) {
        // It shrinks first and sinks late, so that it does not cut through the backdrop while it is still large.
        balloon.transform.SetPosition({Lerp(Vec2(from), Vec2(to), t), Lerp(from.z, to.z, std::pow(t, 8.f))});
        balloon.transform.SetLocalScale(size * Lerp(1, 0.02f, t));
    };
    Tweens::Value(balloon.CurrentLife(), 0, 1, SinkSeconds * depth, sink)
        .SetEase(Ease::InOutSine)
        .OnComplete(*this, [this, &balloon] { OnSunk(balloon); });
}

void Hole::OnSunk(Balloon& balloon) {
    balloon.ChangeAllColliderLayers(LayersInt::DEFAULT);
    balloon.circleCollider->SetEnabled(false);
    balloon.DisableChild();
}

}  // namespace Gonflo
