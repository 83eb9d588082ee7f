/*
 * Derives every ease but the linear one from its family's "in" curve, which `Eased` mirrors for
 * "out" and joins in two halves for "in-out".
 */
#include "engine/tween/ease.h"

#include "engine/core/math/math.h"

namespace Engine {
namespace {

/// After `Linear`, the eases come in families of three: in, out, in-out.
enum class Family { Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };

float BounceOut(float t) {
    // This is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75, where the second one
    // starts.
    constexpr float Steepness = 7.5625f;
    const auto arc = [t](float middle, float floor) { return Steepness * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    // Makes the ends exact, which the curves alone do not: the exponential one gives 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // Depends on `Ease` and `Family` sharing their order: `OutCubic` is 8, so 7 / 3 picks Cubic
    // and 7 % 3 picks "out".
    const auto in = [&](float x) { return EaseIn(Family((int(ease) - 1) / 3), x, overshoot); };
    switch ((int(ease) - 1) % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // For `InOutQuad` at 0.75 this is 1 - 0.25 / 2 = 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
