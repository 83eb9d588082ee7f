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
constexpr float SinkSeconds = 0.625f;
constexpr float SwirlSeconds = 5;

}  // namespace

Hole& Hole::Build(Object& root, float radius) {
    root.SetLayer(LayersInt::SURFACE);
    root.Add<Surface>().eSurfaceType = ESurfaceType::HOLE;
    auto& hole = root.Add<Hole>();
    hole.overlapCollider = root.Add<CircleCollider2D>(radius);
    hole.overlapCollider->SetTrigger(true);

    Object& look = root.AddChild("Look");
    look.transform.SetLocalPosition({0, 0, PieceArt::DecalZ});
    PieceArt::AddSprite(look, "pieces/hole", Vec2(2.1f * radius), {}, PieceArt::DecalOrder);
    PieceArt::Spin(PieceArt::AddSprite(look, "pieces/swirl", Vec2(1.9f * radius), {}, PieceArt::DecalOrder + 1).object,
                   SwirlSeconds);
    return hole;
}

void Hole::OnTriggerEnter(const Contact2D& contact) {
    Balloon* balloon = Balloon::Of(contact.other);
    if (balloon && !balloon->isInflating && Holds(*balloon)) Swallow(*balloon);
}

bool Hole::Holds(const Balloon& balloon) const {
    for (int i = 0; overlapCollider && i < RimPoints; ++i) {
        const Vec2 rim = DirectionAt(360.f * float(i) / RimPoints) * balloon.Scale() / 2.f;
        if (!overlapCollider->ContainsPoint(balloon.transform.Position2D() + rim)) return false;
    }
    return true;
}

void Hole::Swallow(Balloon& balloon) {
    balloon.ChangeAllColliderLayers(LayersInt::HOLE_BALLOON);
    if (BalloonManager* balloons = BalloonManager::Instance()) balloons->RemoveBalloon(balloon);
    balloon.body->SetType(BodyType::Kinematic);
    balloon.body->Stop();

    const float depth = transform.LocalScale().z;
    const Vec3 from = balloon.transform.Position();
    const Vec3 to(transform.Position2D(), SinkDepth * depth);
    const auto sink = [&balloon, from, to, size = balloon.Scale()](float t) {
        // It shrinks first and sinks late, so that it does not cut through the backdrop while it is still large.
        balloon.transform.SetPosition({Lerp(Vec2(from), Vec2(to), t), Lerp(from.z, to.z, std::pow(t, 8.f))});
        balloon.transform.SetLocalScale(size * Lerp(1, 0.02f, t));
    };
    Tweens::Value(balloon.CurrentLife(), 0, 1, SinkSeconds * depth, sink)
        .SetEase(Ease::InOutSine)
        .OnComplete(balloon.CurrentLife(), [&balloon] {
            balloon.ChangeAllColliderLayers(LayersInt::DEFAULT);
            balloon.circleCollider->SetEnabled(false);
            balloon.DisableChild();
        });
}

}  // namespace Gonflo
