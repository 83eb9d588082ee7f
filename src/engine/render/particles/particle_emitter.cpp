/*
 * Simulates short-lived particles and draws them into a batch. Advance moves and ages the living
 * ones, drops the dead, and then lets EmitOver add new ones for the same stretch of time, all
 * through Emit, which keeps to the limit. Positions and velocities are placed by `placement` at
 * birth, so moving the emitter later does not drag along what is already flying. Drawing changes
 * nothing in the particles: size, colour and trail are worked out from age each time.
 */
#include "engine/render/particles/particle_emitter.h"

#include "engine/render/batch/batch.h"

namespace Engine {
namespace {

// With a duration of 0, a looping emitter would take steps of no length and never leave the loop
// in EmitOver.
constexpr float MinDuration = 0.01f;
/// These are shares of a particle's size.
constexpr float RingWidth = 0.09f;
constexpr float GlowCore = 0.5f;
constexpr float StreakWidth = 0.7f;
constexpr float ConfettiHeight = 0.55f;
constexpr float ConfettiCorner = 0.14f;
/// Radians a second at which confetti turns over, and how thin it gets.
constexpr float FlutterRate = 7;
constexpr float FlutterThinnest = 0.25f;

/// A frame at `origin` whose x axis is `across`.
Mat4 FrameAt(const Mat4& space, Vec2 origin, Vec2 across) {
    // The y axis is `across` turned a quarter anticlockwise, and z is left as it was.
    return {space * Vec4(across, 0, 0), space * Vec4(-across.y, across.x, 0, 0), space[2], space * Vec4(origin, 0, 1)};
}

float SizeOf(const ParticleEmitter::Particle& particle, const ParticleSettings& settings) {
    if (settings.sizeOverLife.keys.empty()) return particle.size;
    return particle.size * settings.sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : settings(std::move(settings)), random(Random::Fresh()) {}

// Starts a new round without removing the particles of the last one.
void ParticleEmitter::Play() {
    emitting = true;
    time = 0;
    owed = 0;
}

void ParticleEmitter::Emit(int count) {
    // A draw without a positive lifetime is dropped but still uses up one of `count`. Later code
    // divides by the lifetime and relies on this.
    for (int i = 0; i < count && std::ssize(particles) < settings.maxParticles; ++i)
        if (const Particle particle = Spawn(); particle.lifetime > 0) particles.push_back(particle);
}

void ParticleEmitter::Advance(float seconds) {
    const Vec2 fall{0, -settings.gravity * settings.gravityFactor * seconds};
    // An exponential makes the loss from drag the same however the time is split into frames: with
    // a drag of 2, half a second keeps about 37% of the speed.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Clearing out the dead first makes room under the limit for new particles, which then stay at
    // age 0 until the next call.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    EmitOver(seconds);
}

void ParticleEmitter::EmitOver(float seconds) {
    const float duration = std::max(settings.duration, MinDuration);
    while (emitting && seconds > 0) {
        // Each pass covers time up to the end of the round at most. With a duration of 1, a time
        // of 0.9 and 0.3 seconds to go, a looping emitter does 0.1, starts again at 0 and does
        // 0.2.
        const bool endsRound = seconds >= duration - time;
        const float step = endsRound ? std::max(duration - time, 0.f) : seconds;
        // A burst fires when its time falls in this step, start included and end left to the next
        // step, so it cannot fire twice. The last step of a round includes its end, as no other
        // step would.
        for (const ParticleSettings::Burst& burst : settings.bursts)
            if (burst.time >= time && (burst.time < time + step || (endsRound && burst.time <= duration)))
                Emit(burst.count);
        // Carries fractions between frames: at 10 a second and 0.016 seconds a frame, 0.16 is
        // added each time, and the seventh frame emits one and keeps 0.12. Particles refused at
        // the limit are not made up for later.
        owed += settings.rate * step;
        Emit(FloorToInt(owed));
        owed -= std::floor(owed);

        seconds -= step;
        time = endsRound ? 0 : time + step;
        emitting = settings.loop || !endsRound;
    }
}

ParticleEmitter::Particle ParticleEmitter::Spawn() {
    const auto draw = [&](ParticleSettings::Range range) { return random.Range(range.min, range.max); };
    // The spread is the full angle: a direction of 90 with a spread of 40 gives 70 to 110.
    const Vec2 heading = DirectionAt(settings.direction + settings.spread * (random.Value() - 0.5f));
    const Vec2 inArea{random.Value() - 0.5f, random.Value() - 0.5f};
    // The square root spreads the starts evenly over the area; without it they would crowd at the
    // centre.
    const Vec2 start = inArea * settings.area + heading * settings.radius * std::sqrt(random.Value());
    return {.position = MultiplyPoint(placement, {start, 0}),
            .velocity = MultiplyVector(placement, {heading * draw(settings.speed), 0}),
            .size = draw(settings.size) * glm::length(Vec3(placement[0])),
            .rotation = draw(settings.rotation),
            .spin = draw(settings.spin),
            .age = 0,
            .lifetime = draw(settings.lifetime),
            .color = settings.startColor * (settings.palette.empty() ? Color::White : random.Pick(settings.palette))};
}

Rect ParticleEmitter::Extent() const {
    if (particles.empty()) return {};
    // An inside-out rectangle, so that the first particle sets every side.
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Particle& particle : particles) {
        // A whole size each way, as a turned square's corner reaches 0.71 of its size from the
        // middle.
        const Vec2 reach = std::abs(SizeOf(particle, settings)) + glm::abs(particle.velocity) * settings.trailSeconds;
        area = {glm::min(area.min, particle.position - reach), glm::max(area.max, particle.position + reach)};
    }
    return area;
}

void ParticleEmitter::Draw(Batch& batch) const {
    const Mat4 space = batch.GetTransform();
    batch.SetAdditive(settings.additive);
    for (const Particle& particle : particles) DrawParticle(batch, space, particle);
    batch.SetAdditive(false);
    // DrawParticle leaves its own frame behind, so the caller's is put back here.
    batch.SetTransform(space);
}

void ParticleEmitter::DrawParticle(Batch& batch, const Mat4& space, const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const float size = SizeOf(particle, settings);
    Color color = particle.color * settings.colorOverLife.Evaluate(life);
    // The fade is a share of the lifetime: at 0.25, alpha is full until 0.75 of the life and down
    // to 0.4 at 0.9.
    if (settings.fadeOut > 0) color.a *= Clamp01((1 - life) / settings.fadeOut);
    if (size <= 0 || color.a <= 0) return;

    // The age limits the trail so that it does not reach back past the birthplace: at a speed of
    // 10 and an age of 0.05, it is 0.5 long, even if `trailSeconds` is 0.2.
    const float streak = glm::length(particle.velocity) * std::min(settings.trailSeconds, particle.age);
    if (streak > 0) {
        const Vec2 heading = Normalized(particle.velocity);
        const float half = size * StreakWidth / 2;
        // This choice of `across` makes the frame's y axis the heading, so the box from -streak to
        // 0 lies behind the particle.
        batch.SetTransform(FrameAt(space, particle.position, {heading.y, -heading.x}));
        batch.DrawBox({{-half, -streak}, {half, 0}}, {{color, color.WithAlpha(0)}, BoxStyle::Round});
    }

    batch.SetTransform(FrameAt(space, particle.position, DirectionAt(particle.rotation)));
    if (settings.sprite) {
        const Vec2 native = settings.sprite.NativeSize();
        // The sprite's longer side becomes `size`: 64 by 32 at size 1 is drawn 1 by 0.5. The check
        // guards the division.
        if (native.x > 0)
            batch.DrawSprite(settings.sprite, Rect::Around({}, native * size / std::max(native.x, native.y)), color);
        return;
    }
    switch (settings.look) {
        case ParticleSettings::Look::Disc: return batch.DrawCircle({}, size / 2, color);
        case ParticleSettings::Look::Glow:
            return batch.DrawBox(Rect::Around({}, Vec2(size * GlowCore)),
                                 {.fill = color, .radius = BoxStyle::Round, .softness = size * (1 - GlowCore)});
        case ParticleSettings::Look::Ring:
            return batch.DrawBox(Rect::Around({}, Vec2(size)),
                                 {Color::Clear, BoxStyle::Round, size * RingWidth, color});
        case ParticleSettings::Look::Confetti:
            // Lifetimes differ, so they serve to keep the pieces out of step.
            const float turned = std::abs(std::cos((particle.age + particle.lifetime) * FlutterRate));
            // The height swings between about 0.14 and 0.55 of the size, while the width stays the
            // same.
            const Vec2 shape{1, ConfettiHeight * Lerp(FlutterThinnest, 1, turned)};
            return batch.DrawBox(Rect::Around({}, shape * size), {color, size * ConfettiCorner});
    }
}

}  // namespace Engine
