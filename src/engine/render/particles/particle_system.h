#pragma once

#include "engine/render/particles/particle_emitter.h"
#include "engine/render/renderer.h"

namespace Engine {

/// An effect in the world, in its object's xy plane. Playing, stopping and asking also reach the systems under it.
class ParticleSystem : public Renderer {
public:
    ParticleEmitter emitter;
    ParticleSettings& settings = emitter.settings;

    explicit ParticleSystem(ParticleSettings settings = {}) : emitter(std::move(settings)) {}

    void Play();
    /// Living particles live out.
    void Stop();
    void Clear();
    /// From this system alone.
    void Emit(int count);
    bool IsPlaying() const { return emitter.IsEmitting(); }
    bool IsAlive(bool withChildren = true) const;

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Batch& batch, const View& view) const override;

    void Place();
    Mat4 ParticleSpace() const;
};

}  // namespace Engine
