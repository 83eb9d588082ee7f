#pragma once

#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/curve.h"
#include "engine/core/time/time.h"
#include "engine/render/image/sprite.h"

namespace Engine {

/// An effect. Lengths are in the units of whoever shows it: the world's, or a canvas's.
struct ParticleSettings {
    /// Each particle draws its own value from between the two.
    struct Range {
        float min;
        float max;

        constexpr Range(float value) : min(value), max(value) {}
        constexpr Range(float min, float max) : min(min), max(max) {}
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    /// What a particle without a sprite looks like.
    enum class Look { Disc, Glow, Ring, Confetti };

    /// How long one round of emitting lasts.
    float duration = 1;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool playOnEnable = true;
    TimeBase timeBase = TimeBase::Scaled;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;

    /// Particles start anywhere in this box, and up to `radius` from there along their heading.
    Vec2 area;
    float radius = 0;
    /// Headings lie in a fan of `spread` degrees about `direction`, counter-clockwise from +x.
    float direction = 90;
    float spread = 360;

    Range lifetime = 1;
    Range speed = 3;
    Range size = 0.2f;
    /// Degrees, and degrees a second.
    Range rotation = 0;
    Range spin = 0;
    Color startColor;
    /// When there are any, each particle takes one, times the start colour.
    std::vector<Color> palette;

    /// Particles fall at `gravity` times `gravityFactor`.
    float gravityFactor = 0;
    float gravity = 9.81f;
    /// How fast speed is lost: after 1 / drag seconds about a third is left.
    float drag = 0;
    /// Factors over a particle's life, from 0 to 1; none when empty.
    AnimationCurve sizeOverLife;
    Gradient colorOverLife;
    /// The last share of its life, over which a particle fades.
    float fadeOut = 0.3f;
    /// Whether particles stay behind when the emitter moves.
    bool worldSpace = false;

    Sprite sprite;
    Look look = Look::Disc;
    bool additive = false;
    /// Each particle trails a streak as long as the way it goes in this time.
    float trailSeconds = 0;
};

}  // namespace Engine
