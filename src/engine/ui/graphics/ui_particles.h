#pragma once

#include "engine/render/particles/particle_emitter.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

/// An effect among the UI, emitted from its object's origin. Its lengths, gravity included, are in canvas units.
/// Playing, stopping and asking also reach the effects under it.
class UiParticles : public Graphic {
public:
    ParticleEmitter emitter;
    ParticleSettings& settings = emitter.settings;

    explicit UiParticles(ParticleSettings settings = {}) : emitter(std::move(settings)) {}

    void Play();
    /// Living particles live out.
    void Stop();
    void Clear();
    /// From this effect alone.
    void Emit(int count);
    bool IsPlaying() const { return emitter.IsEmitting(); }
    bool IsAlive() const;

    Rect Extent() const override;
    void Draw(Batch& batch) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// The transform in whose local space the particles live.
    const Transform& Space() const;
    void FollowObject();
};

}  // namespace Engine
