#pragma once

#include <span>
#include <vector>

#include "engine/core/math/random.h"
#include "engine/render/particles/particle_settings.h"

namespace Engine {

class Batch;

/// The simulation and drawing of one effect, for a component to own. It draws on a generator of its own, so effects
/// never disturb the game's random numbers.
class ParticleEmitter {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float age;
        float lifetime;
        Color color;
    };

    ParticleSettings settings;
    /// From the emitter to the space that the particles live in. An owner sets it for an effect in world space.
    Mat4 placement{1};

    explicit ParticleEmitter(ParticleSettings settings = {});

    /// Starts emitting from the beginning; living particles stay.
    void Play();
    /// Stops emitting and lets the particles live out.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    void Advance(float seconds);

    bool IsEmitting() const { return emitting; }
    bool IsAlive() const { return emitting || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }
    /// The area that the particles cover.
    Rect Extent() const;
    /// The batch's transform is taken for the space that the particles live in.
    void Draw(Batch& batch) const;

private:
    void EmitOver(float seconds);
    Particle Spawn();
    void DrawParticle(Batch& batch, const Mat4& space, const Particle& particle) const;

    Random random;
    std::vector<Particle> particles;
    bool emitting = false;
    float time = 0;
    /// The fraction of a particle that the rate still owes.
    float owed = 0;
};

}  // namespace Engine
