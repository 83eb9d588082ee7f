/*
 * Puts an emitter into the scene: Play, Stop, Clear and by default IsAlive go through the systems
 * in the tree, while a scheduled step advances this one and Draw hands it to the batch. Place and
 * ParticleSpace split the object's transform between them. In world space it goes into the
 * emitter's placement, otherwise into the matrix for drawing and bounds, so it is not applied
 * twice.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/render/batch/batch.h"

namespace Engine {

void ParticleSystem::Play() {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) {
        // Placed first, so that the emitter starts from where the object is now.
        system->Place();
        system->emitter.Play();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) system->emitter.Stop();
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) system->emitter.Clear();
}

void ParticleSystem::Emit(int count) {
    Place();
    emitter.Emit(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return emitter.IsAlive();
    return std::ranges::any_of(object.GetAllInChildren<ParticleSystem>(),
                               [](const ParticleSystem* system) { return system->emitter.IsAlive(); });
}

Bounds ParticleSystem::LocalBounds() const {
    return WorldBounds().Transformed(transform.WorldToLocal());
}

Bounds ParticleSystem::WorldBounds() const {
    // Without particles there is no area to transform, so the object's position stands in for it.
    if (emitter.Particles().empty()) return Bounds::Around(transform.Position(), {});
    const Rect area = emitter.Extent();
    return Bounds{{area.min, 0}, {area.max, 0}}.Transformed(ParticleSpace());
}

void ParticleSystem::Awake() {
    World::Current().Schedule(Phase::Effects, *this, [this] {
        // The step is scheduled once, in Awake, and stays so while the system is disabled, hence
        // the check at every run.
        if (!IsActiveAndEnabled() || !emitter.IsAlive()) return;
        Place();
        emitter.Advance(Time::Delta(settings.timeBase));
    });
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) emitter.Play();
}

void ParticleSystem::OnDisable() {
    emitter.Stop();
    emitter.Clear();
}

void ParticleSystem::Draw(Batch& batch, const View&) const {
    batch.SetTransform(ParticleSpace());
    batch.SetTint(batch.GetTint() * MaterialColor());
    emitter.Draw(batch);
}

void ParticleSystem::Place() {
    emitter.placement = settings.worldSpace ? transform.LocalToWorld() : Mat4(1);
}

Mat4 ParticleSystem::ParticleSpace() const {
    // World-space particles already carry the object's placement in x and y, so only its depth is
    // added here.
    return settings.worldSpace ? TRS({0, 0, transform.Position().z}, {}, Vec3(1)) : transform.LocalToWorld();
}

}  // namespace Engine
