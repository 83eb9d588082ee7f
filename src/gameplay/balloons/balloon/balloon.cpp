/*
 * Keeps a balloon's value, scale, number and contacts in step through one pooled life. OnSpawned
 * and OnDespawned both go through Reset, and despawning also replaces the life that handles watch.
 * In between, Update handles merging first, then drains into special locks, then pays the
 * balloon's own lock. SaveRadius ties a value to a pair of radii, from which RadiusForValue later
 * finds the size for a smaller value.
 */
#include "gameplay/balloons/balloon.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "gameplay/balloons/balloon/balloon_layers.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/flow/manager/game_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Below this scale a balloon would be a speck once the world has been halved.
constexpr float SmallestCarriedScale = 0.5f;
constexpr float ShrinkSeconds = 0.05f;

}  // namespace

float Balloon::TextScaleFor(float scale) {
    // Falls in a straight line from 2.5 at scale 0.5 to 1 at scale 7, and is not clamped outside
    // that range.
    return 2.5f + (scale - 0.5f) / -6.5f * 1.5f;
}

BalloonHandle::BalloonHandle(Balloon* balloon) : balloon(balloon), life(balloon ? &balloon->CurrentLife() : nullptr) {}

Balloon* BalloonHandle::operator->() const {
    if (!life) throw DeadReference();
    return balloon;
}

Balloon* Balloon::Of(const Collider2D& collider) {
    return collider.object.Layer() == LayersInt::BALLOON ? collider.object.GetInParents<Balloon>() : nullptr;
}

void Balloon::Inject(Framework::Injector& in) {
    in(signalHub);
}

Balloon& Balloon::Clone() const {
    Object* parent = object.IsPersistent() ? nullptr : object.Parent();
    Balloon& copy = Instantiate(object.name, parent, [this](Object& root) -> Balloon& { return Build(root, look); });
    copy.transform.SetPosition(transform.Position());
    copy.transform.SetWorldScale(transform.WorldScale());
    copy.SetChildScale(child->transform.LocalScale());
    copy.body->SetMass(body->Mass());
    copy.body->SetGravityScale(body->GravityScale());
    copy.body->SetAngularDamping(body->AngularDamping());
    copy.body->SetVelocity(body->Velocity());
    copy.circleCollider->SetMaterial(circleCollider->Material());

    copy.UpdateMesh(renderers.front()->mesh);
    // The copy gets a material of its own, so that a change to it does not show on the original.
    copy.UpdateMaterial(renderers.front()->SharedMaterial()->Clone());
    copy.renderers.front()->overrides = renderers.front()->overrides;
    copy.SetTextAlpha(text->alpha);
    copy.finalMat = finalMat;
    copy.color = color;
    copy.colorID = colorID;

    copy.UpdateVolume(balloonValue);
    copy.SaveRadius(startRadius, endRadius);
    // SaveRadius has just tied the radii to the present value. A balloon that has partly drained,
    // say from 40 to 25, still needs the 40 for its radii to be read correctly.
    copy.endValue = endValue;
    copy.mergedBalloonValue = mergedBalloonValue;
    copy.currentRope = currentRope;
    copy.hasTouchedTheRope = hasTouchedTheRope;
    copy.oldBall = oldBall;
    copy.IsSteelBalloon = IsSteelBalloon;
    copy.bombExploidValueFactor = bombExploidValueFactor;
    return copy;
}

int Balloon::GetBalloonValue(float scaleX) {
    // A scale of 3 gives 9 * 1.571 = 14.1, so a value of 14. The result is at least 1, and an
    // infinite area, which no int can hold, also gives 1.
    const float area = scaleX * scaleX * Pi * 0.5f;
    return std::isinf(area) ? 1 : std::max(TruncateToInt(area), 1);
}

float Balloon::GetBalloonScale(int value) {
    const GameManager* game = GameManager::Instance();
    // The area formula solved for the scale. The zoom divides under the root, so a zoom of 4
    // halves the scale; without a game manager it counts as 1.
    return std::sqrt(2 * float(std::max(value, 0)) / Pi / (game ? game->GetCurrentLevelZoom() : 1));
}

float Balloon::Scale() const {
    return transform.LocalScale().x;
}

void Balloon::SetValue(int newValue, bool updateScale) {
    // The scale comes first because both calls below read it, one to size the number and one as
    // the end radius.
    if (updateScale) transform.SetLocalScale(GetBalloonScale(newValue));
    UpdateVolume(newValue);
    SaveRadius(startRadius, Scale());
}

void Balloon::UpdateVolume(int value) {
    balloonValue = value;
    // An unchanged value returns here, so the number also keeps its size even if the balloon's
    // scale has changed.
    if (std::exchange(shownValue, value) == value) return;
    SetText(value);
    shownAtScale = Scale();
    textParent->transform.SetLocalScale(TextScaleFor(shownAtScale));
}

void Balloon::SaveRadius(float start, float end) {
    startRadius = start;
    endRadius = end;
    endValue = balloonValue;
}

void Balloon::UpdateRadius(float scale) {
    // Division means that a `scale` below 1 enlarges: TweenMinimumSize passes 0.5 to double the
    // radii along with the balloon.
    startRadius /= scale;
    endRadius /= scale;
    mergedBalloonValue /= scale;
}

float Balloon::RadiusForValue() const {
    // Guards the division below, where an `endValue` of 1 would give zero.
    if (endValue <= 1) return endRadius;
    // Value 1 maps to `startRadius` and `endValue` to `endRadius`. With radii 1 and 3 and an
    // `endValue` of 11, a value of 6 gives 1 + 2 / 10 * 5 = 2.
    return startRadius + (endRadius - startRadius) / float(endValue - 1) * float(balloonValue - 1);
}

void Balloon::ScaleDown(float percent) {
    if (balloonValue <= 1) return;
    // Under the finger it has no radii yet, and the manager sets its size anew in each step.
    if (isInflating) SaveRadius(BalloonManager::StartRadius, Scale());
    // Both radii shrink alike, so each value between them maps to a size smaller by the same
    // factor.
    startRadius *= percent;
    endRadius *= percent;
    StopTweens();
    const float radius = std::max(RadiusForValue(), SmallestRadius);
    Flatten(radius, startRadius);
    Tweens::Scale(transform, radius, ShrinkSeconds).SetEase(Ease::Linear);
}

void Balloon::TweenMinimumSize(float duration) {
    if (isMerging || isInflating || Scale() >= SmallestCarriedScale) return;
    Tweens::Kill(transform);
    Tweens::Scale(transform, 2 * Scale(), duration).SetEase(Ease::Linear).OnStop(*life, [this] { UpdateRadius(0.5f); });
}

void Balloon::StopTweens() {
    Tweens::Kill(child->transform);
    Tweens::Kill(transform);
}

void Balloon::OnCollisionEnter(const Contact2D& contact) {
    const int layer = contact.other.object.Layer();
    if (!BalloonLayers::Solid.Contains(layer)) return;
    if (layer == LayersInt::BALLOON) {
        Balloon* other = Of(contact.other);
        if (!other) return;
        // A balloon of the present room makes an older one it touches count as present too.
        if (!oldBall) other->oldBall = false;
    }
    // Drops an earlier entry for the same collider, so that none is listed twice.
    OnCollisionExit(contact);
    colliders2D.emplace_back(contact.other);
}

// Whatever its layer is by now: the parts of a lock change theirs when it breaks.
void Balloon::OnCollisionExit(const Contact2D& contact) {
    std::erase_if(colliders2D,
                  [&](const Ref<Collider2D>& listed) { return !listed || listed.Get() == &contact.other; });
}

void Balloon::RefreshContacts() {
    circleCollider->ReportContactsAgain();
    colliders2D.clear();
}

void Balloon::ChangeAllColliderLayers(int newLayer) {
    object.SetLayerRecursively(newLayer);
}

void Balloon::Update() {
    const BalloonManager* manager = BalloonManager::Instance();
    const GameManager* game = GameManager::Instance();
    if (!manager || !game || popped) return;

    // A merge already under way goes on while gameplay is paused; the pause just stops the search
    // for a new partner.
    if (colorID >= 0 && !isInflating && !balloonIsScaling && BalloonRules::OfCurrentRoom().merge) {
        if (isMerging)
            ApproachPartner();
        else if (!manager->pauseGameplay)
            LookForPartner();
    }
    if (!game->GameHasStarted()) {
        isLastBalloon = false;
        return;
    }
    MoveText();
    if (isMerging || isInflating || balloonIsScaling) return;
    if (ABTestHandlerSO::Instance().ballRotation.BallValueLookAtCamera) textParent->transform.SetEulerAngles(Vec3(0));

    DrainIntoSpecialLocks();
    // `hasTouchedTheRope` keeps a balloon from paying twice.
    const bool mayPay =
        currentRope && !hasTouchedTheRope && !manager->pauseGameplay && !GlobalVariables::Instance().IsSurvivalMode();
    if (mayPay && IsConnectedToRope()) TouchTheRope(*this);
}

void Balloon::OnEnable() {
    transform.SetEulerAngles(Vec3(0));
    textParent->transform.SetEulerAngles(Vec3(0));
}

void Balloon::OnSpawned() {
    Reset();
    popped = false;
    // Reset leaves the value alone, so the one from the last life is cleared here.
    UpdateVolume(0);
}

void Balloon::OnDespawned() {
    // The old life ends before Reset kills the tweens, so that callbacks owned by it cannot write
    // to the cleared fields.
    life = std::make_unique<Tracked>();
    popped = true;
    // Loops over a copy, because returning an effect to its pool may take it out of the list of
    // children.
    for (Object* attached : std::vector(object.Children()))
        if (auto* effect = attached->Get<PooledComponent>()) effect->ReturnToPool();
    Reset();
}

void Balloon::Reset() {
    // A tween left running would go on changing the scale in the next life.
    StopTweens();
    transform.SetLocalEuler(Vec3(0));
    body->SetType(BodyType::Dynamic);
    body->SetConstraints({});
    body->SetGravityScale(0);
    body->SetMass(1);
    body->SetLinearDamping(0);
    body->Stop();
    circleCollider->SetEnabled(true);
    circleCollider->SetTrigger(false);
    ChangeAllColliderLayers(LayersInt::BALLOON);
    colliders2D.clear();

    isInflating = hasTouchedTheRope = oldBall = hasLeftTheRoom = IsSteelBalloon = false;
    balloonIsScaling = isMerging = isLastBalloon = false;
    currentRope = nullptr;
    mergingBalloon = {};
    mergedBalloonValue = startRadius = endRadius = 0;
    endValue = 0;
    // With -1 Update skips merging until a colour is set.
    colorID = lastColorID = -1;
    ResetLooks();
}

}  // namespace Gonflo
