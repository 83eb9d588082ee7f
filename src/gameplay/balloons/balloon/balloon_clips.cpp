/*
 * Registers five clips that map time to an x and y scale and write it to the animator's own
 * object, with z held at 1. Four swing about rest and settle there, while the death clip ends at
 * nothing.
 */
#include "gameplay/balloons/balloon/balloon_clips.h"

#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "gameplay/balloons/balloon.h"

using namespace Engine;

namespace Gonflo::BalloonClips {
namespace {

/// Swings to and fro and dies away as `t` runs to 1.
float Swing(float t, float swings) {
    // Two swings at t = 0.125 give 1 * 0.875² ≈ 0.77, so SpawnBounce stands at about 0.89 by 1.14.
    return std::sin(2 * Pi * swings * t) * (1 - t) * (1 - t);
}

}  // namespace

void AddAll(Animator& animator) {
    const auto add = [&animator](const char* name, float seconds, Vec2 (*scaleAt)(float)) {
        Transform& shape = animator.transform;
        animator.Add(name, {.seconds = seconds,
                            .pose = [&shape, scaleAt](float t) { shape.SetLocalScale(Vec3(scaleAt(t), 1)); }});
    };
    add(SpawnBounce, 0.5f, [](float t) { return 1.f + Vec2(-0.14f, 0.18f) * Swing(t, 2); });
    add(ConnectBounce, 0.35f, [](float t) { return Vec2(1 + 0.14f * Swing(t, 1)); });
    add(NotConnectBounce, 0.7f, [](float t) { return 1.f + Vec2(0.08f, -0.08f) * Swing(t, 3); });
    add(TapReaction, 0.4f, [](float t) { return 1.f + Vec2(0.12f, -0.16f) * Swing(t, 2); });
    // InBack dips below zero first, so the balloon swells slightly before it shrinks.
    add(BalloonDeath, 0.14f, [](float t) { return Vec2(1 - Eased(Ease::InBack, t, 3)); });
}

}  // namespace Gonflo::BalloonClips
