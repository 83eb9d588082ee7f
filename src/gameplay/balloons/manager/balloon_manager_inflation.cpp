/*
 * Grows the balloon held under the finger, drags it along and keeps its value, sound and haptics
 * in step with its size. InflatingBalloon settles currentRadius, which is used as the balloon's
 * scale and so is twice the radius in the physics queries; UpdateCurrentValue then derives the
 * value from that scale. FitBetweenContacts sets tooLarge, which halts growth and slows dragging,
 * and CheckSurfaces sets the fingerSpeedRatio that MoveCurrentBalloon reads. Only Update tests
 * currentBalloon, so the other steps must be called with one held.
 */
#include "engine/input/gestures.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon/balloon_layers.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/surfaces/surface.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float CastMargin = 0.01f;
/// A squeezed balloon's value trembles. Changes up to this size against its trend turn it or are ignored.
constexpr int ValueTremble = 3;

constexpr float FingerSmoothingRate = 60;
constexpr float SurfaceFingerRatio = 0.1f;
constexpr float FollowRate = 15;
constexpr float SqueezedFollowShare = 0.25f;

}  // namespace

int BalloonManager::GetBalloonValue(float scaleX) {
    // With a weightFactor of 1, a scale of 2 gives 4 * Pi * 0.5 = 6.28, so 6, while a scale of 0.5
    // gives 0.39, which is raised to 1.
    return std::max(TruncateToInt(scaleX * scaleX * Pi * 0.5f * ABTestHandlerSO::Instance().weight.weightFactor), 1);
}

int BalloonManager::InCurrentRoom(float value) {
    return TruncateToInt(GameManager::Instance()->GetCurrentLevelZoom() * value);
}

void BalloonManager::InflatingBalloon() {
    // A single obstacle only pushes it aside.
    if (currentBalloon->Colliders2D().size() >= 2) FitBetweenContacts();
    if (!tooLarge) currentRadius += currentInflateSpeed * Time::FixedDelta();
    currentRadius = Clamp(currentRadius, SmallestRadius, maxRadius);
    currentBalloon->transform.SetLocalScale(currentRadius);
    currentBalloon->Flatten(currentRadius, StartRadius);
}

void BalloonManager::FitBetweenContacts() {
    const Balloon& balloon = *currentBalloon;
    const Vec2 center = balloon.transform.Position2D();
    const float radius = balloon.Scale() / 2;
    const QueryFilter obstacles{.layers = BalloonLayers::Solid, .triggers = false, .ignore = &balloon.object};
    // The cast has no length, so it reports what the circle already meets. CastMargin widens it to
    // catch contacts right at the edge, and the loop then drops points farther away than the real
    // radius.
    Physics2D::CircleCastAll(center, radius + CastMargin, {1, 1}, 0, obstacles, hits);

    int count = 0;
    Vec2 sum;
    float nearest = radius;
    for (const Hit2D& hit : hits) {
        const float distance = glm::distance(hit.point, center);
        if (distance > radius) continue;
        ++count;
        sum += hit.point;
        nearest = std::min(nearest, distance);
    }
    if (count < 2 || nearest >= radius) return;

    // It gives way to the nearest contact, and grows again only if there is room on the side away from them all.
    currentRadius = 2 * nearest;
    const Vec2 away = Normalized(center - sum / float(count));
    // With a radius of 1 and the nearest contact at 0.9, the scale becomes 1.8, and room is tested
    // with the old radius of 1, its centre moved 0.1 away from the contacts' average point.
    tooLarge = away != Vec2() && Physics2D::OverlapCircle(center + (radius - nearest) * away, radius, obstacles);
}

void BalloonManager::UpdateCurrentValue() {
    Balloon& balloon = *currentBalloon;
    balloon.UpdateVolume(TryCalculateBaloonValue(InCurrentRoom(GetBalloonValue(balloon.Scale()))));
    if (!BalloonRules::OfCurrentRoom().merge) return;
    balloon.mergedBalloonValue = float(balloon.balloonValue);
    balloon.UpdateBallColor(balloon.Scale());
}

int BalloonManager::TryCalculateBaloonValue(int value) {
    if (value == lastBalloonValue) return value;
    // From 20 while growing, 18 is accepted and turns the trend to shrinking, but 15 is too big a
    // drop and 20 stays. From 20 while shrinking, 22 is ignored, but 25 is accepted and turns the
    // trend to growing.
    if (ballonScaleUp && value < lastBalloonValue) {
        if (lastBalloonValue - value > ValueTremble) return lastBalloonValue;
        ballonScaleUp = false;
    } else if (!ballonScaleUp && value > lastBalloonValue) {
        if (value - lastBalloonValue <= ValueTremble) return lastBalloonValue;
        ballonScaleUp = true;
    }
    // A value of 20 gives a pitch of 3 at level index 0 and about 1.78 at index 10, so the same
    // value sounds lower in later levels. An unchanged value has already returned, so it makes no
    // sound.
    const float pitch = float(value) / (10 + float(GameManager::Instance()->GetCurrentLevelIndex()) * 1.55f) + 1;
    SoundManager::PlayFXPitch(SoundFX::SOUND_PUFFING, currentBalloon->transform.Position(), pitch);
    return lastBalloonValue = value;
}

const Surface* BalloonManager::SurfaceAt(Vec3 point) {
    Physics2D::OverlapPointAll(point, {LayerMask::Of(LayersInt::SURFACE)}, overlaps);
    for (const Collider2D* collider : overlaps) {
        const auto* surface = collider->object.GetInParents<Surface>();
        if (surface && surface->ContainsPoint(point)) return surface;
    }
    return nullptr;
}

void BalloonManager::CheckSurfaces() {
    const Surface* surface = SurfaceAt(currentBalloon->transform.Position());
    fingerSpeedRatio = surface ? SurfaceFingerRatio : 1;
    if (!surface || surface->eSurfaceType != ESurfaceType::FORBIDDEN) return;
    // Releases the balloon as a lifted finger would, so currentBalloon may be empty from here on.
    OnFingerUp();
    // The finger is still down, and must not start another balloon.
    onTouchDown = true;
    HapticHelper::MediumImpact();
}

void BalloonManager::MoveCurrentBalloon(const Gesture& gesture) {
    const float delta = Time::Delta();
    // The movement is divided by delta below, so a frame in which no time passes is skipped.
    if (delta <= 0) return;
    // At 60 frames a second the weight is 1 and the finger's movement is taken whole; on a surface
    // it is 0.1, so the balloon lags behind.
    gestureDeltaPositionLerp =
        Lerp(gestureDeltaPositionLerp, gesture.deltaPosition, fingerSpeedRatio * FingerSmoothingRate * delta);

    // Measured each time, because the window can be resized.
    const Camera& camera = *Camera::Main();
    const Vec2 moved = camera.ScreenToPlane(gestureDeltaPositionLerp) - camera.ScreenToPlane({0, 0});
    const Vec2 target = moved / delta * (tooLarge ? SqueezedFollowShare : 1);
    Rigidbody2D& body = *currentBalloon->body;
    body.SetVelocity(Lerp(body.Velocity(), target, FollowRate * delta));
}

void BalloonManager::Update() {
    if (isInflateHapticPlaying && currentBalloon && HapticHelper::VibrationEnabled()) HandleHaptic();
}

void BalloonManager::HandleHaptic() {
    const HapticsConfig& haptics = GlobalVariables::Instance().haptics;
    const float fullness = currentBalloon->Scale() / maxRadius;
    if (haptics.useContinuous) {
        const HapticsConfig::Continuous& config = haptics.continuousConfig;
        const float strength = config.start + fullness * config.scaleMultiplier;
        HapticHelper::UpdateContinuousHaptic(config.intensity * strength, config.sharpness * strength);
        return;
    }
    // If the two settings multiply to 0.4 seconds, a half-full balloon pulses about every 0.2
    // seconds, and the wait shrinks to nothing at full size.
    const float interval = haptics.popConfig.scaleMultiplier * haptics.popConfig.startInterval * (1 - fullness);
    if (Time::RealNow() - lastHapticPulse <= interval) return;
    HapticHelper::PlayUnthrottled(HapticPreset::SoftImpact);
    lastHapticPulse = Time::RealNow();
}

void BalloonManager::StopInflateHaptic() {
    if (std::exchange(isInflateHapticPlaying, false)) HapticHelper::StopContinuousHaptic();
}

}  // namespace Gonflo
