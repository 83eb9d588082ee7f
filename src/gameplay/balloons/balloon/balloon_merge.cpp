/*
 * Merges two balloons of one colour level into one, and works out that level and its colour from a
 * balloon's scale. LookForPartner claims a touching balloon, ApproachPartner draws the two
 * together over several frames, and Absorb then takes over the partner's value and removes it.
 * Both carry isMerging meanwhile, but just the seeker holds mergingBalloon and does the work.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_info.h"
#include "gameplay/balloons/balloon_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float TouchMargin = 0.1f;
constexpr float MergeDistance = 1;
constexpr float PullRate = 10;
constexpr float LargestMergedScale = 6.5f;
constexpr float SwellSeconds = 1;

/// The span of scales that one merge level covers, and the share of it at each end over which colours blend.
constexpr float ColorStep = 1;
constexpr float FadeValue = 0.1f;

Color MergeColor(int level) {
    // Clamping lets callers ask for the level below the first or above the last, which gives the
    // end colour again.
    return GlobalVariables::Instance().mergeColorList.at(Clamp(level, 0, BalloonInfo::Max()));
}

float MergeLevelAt(float scale) {
    return Clamp((scale - BalloonManager::StartRadius) / ColorStep, 0, float(BalloonInfo::Max() + 1));
}

}  // namespace

Color Balloon::GetFinalBallColor(float scale) {
    // Besides returning a colour this stores the level, which UpdateBallColor reads straight
    // after.
    colorID = std::min(int(MergeLevelAt(scale)), BalloonInfo::Max());
    return MergeColor(colorID).WithAlpha(1);
}

void Balloon::UpdateBallColor(float scale) {
    Color blend = GetFinalBallColor(scale);
    if (std::exchange(lastColorID, colorID) != colorID) HapticHelper::LightImpact();

    const float within = MergeLevelAt(scale) - float(colorID);
    // Colours blend on both sides of a border and meet there at an even mix, so nothing jumps when
    // the level changes. At 0.05 into a level the weight is 0.15 / 0.2, three quarters the new
    // colour.
    if (within < FadeValue)
        blend = Lerp(MergeColor(colorID - 1), blend, InverseLerp(-FadeValue, FadeValue, within));
    else if (within > 1 - FadeValue)
        blend = Lerp(blend, MergeColor(colorID + 1), InverseLerp(1 - FadeValue, 1 + FadeValue, within));
    Paint(blend.WithAlpha(InflatingAlpha));
}

void Balloon::LookForPartner() {
    if (colorID > BalloonInfo::Max()) return;
    for (const Ref<Collider2D>& collider : colliders2D) {
        Balloon* other = collider ? Of(*collider) : nullptr;
        if (!other || other->colorID != colorID) continue;
        if (other->isInflating || other->balloonIsScaling || other->isMerging) continue;
        const float distance = glm::distance(transform.Position2D(), other->transform.Position2D());
        // Scales are diameters, so half their sum is the distance at which the two touch. Scales 1
        // and 2 count as touching below 1.6.
        if (distance - TouchMargin >= (Scale() + other->Scale()) / 2) continue;

        mergingBalloon = other;
        isMerging = other->isMerging = true;
        body->SetVelocity({});
        other->body->SetVelocity({});
        // As a trigger the partner can slide into this balloon instead of being pushed away.
        other->circleCollider->SetTrigger(true);
        // If just one of them has paid into the rope, the other pays now, since Absorb adds up
        // values without paying.
        if (hasTouchedTheRope != other->hasTouchedTheRope) TouchTheRope(hasTouchedTheRope ? *other : *this);
        return;
    }
}

void Balloon::ApproachPartner() {
    Balloon* partner = mergingBalloon;
    if (!partner) return;
    const Vec2 gap = partner->transform.Position2D() - transform.Position2D();
    const float squaredDistance = SquaredLength(gap);
    // The limit is compared with a squared distance, which makes no difference while it is 1.
    if (squaredDistance < MergeDistance) return Absorb(*partner);

    const float delta = Time::Delta();
    // The force below divides by this, and it is zero while time stands still.
    if (delta <= 0) return;
    // Covers five times delta of the gap: a gap of 2 closes by 0.2 in a frame of 0.02 seconds.
    partner->transform.Translate({-gap / 2.f * delta * PullRate, 0});
    body->AddForce(squaredDistance * gap / 2.f / delta);
}

void Balloon::Absorb(Balloon& partner) {
    isMerging = false;
    mergingBalloon = {};
    colorID = std::min(colorID + 1, BalloonInfo::Max());
    Paint(MergeColor(colorID));
    mergedBalloonValue += partner.mergedBalloonValue;
    HapticHelper::MediumImpact();
    SoundManager::PlayFXPitch(SoundFX::SOUND_MERGE, transform.Position(), 0.5f + mergedBalloonValue * 0.005f);

    const float target = std::min((Scale() + partner.Scale()) / 2, LargestMergedScale);
    balloonIsScaling = true;
    Tweens::Scale(transform, target, SwellSeconds).SetEase(Ease::OutElastic).OnStop(*life, [this] {
        balloonIsScaling = false;
    });
    body->SetVelocity({});
    Flatten(target, std::max(startRadius, BalloonManager::StartRadius));
    // A sum too large for the type stops at its limit and does not wrap round.
    UpdateVolume(SaturatingAdd(balloonValue, partner.balloonValue));
    SaveRadius(std::max(startRadius, partner.startRadius), target);

    // The role of last balloon passes on before the partner goes, or it would be lost with it.
    if (partner.isLastBalloon) SetRope(currentRope, true);
    partner.Vanish();
    RefreshContacts();
}

}  // namespace Gonflo
