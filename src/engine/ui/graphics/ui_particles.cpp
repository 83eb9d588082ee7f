/*
 * Runs a particle emitter within a canvas and draws its particles. They live in the space that
 * Space picks: the root canvas, where they stay behind when the object moves, or the object, which
 * carries them along. FollowObject has to run before particles are born, so that they start where
 * the object is now.
 */
#include "engine/ui/graphics/ui_particles.h"

#include "engine/render/batch/batch.h"
#include "engine/ui/canvas/canvas.h"

namespace Engine {

void UiParticles::Play() {
    for (UiParticles* effect : object.GetAllInChildren<UiParticles>()) {
        effect->FollowObject();
        effect->emitter.Play();
    }
}

void UiParticles::Stop() {
    for (UiParticles* effect : object.GetAllInChildren<UiParticles>()) effect->emitter.Stop();
}

void UiParticles::Clear() {
    for (UiParticles* effect : object.GetAllInChildren<UiParticles>()) effect->emitter.Clear();
}

void UiParticles::Emit(int count) {
    // LateUpdate skips an idle emitter, so the placement may be out of date here. Unlike Play,
    // this reaches one effect alone.
    FollowObject();
    emitter.Emit(count);
}

bool UiParticles::IsAlive() const {
    return std::ranges::any_of(object.GetAllInChildren<UiParticles>(),
                               [](const UiParticles* effect) { return effect->emitter.IsAlive(); });
}

Rect UiParticles::Extent() const {
    if (emitter.Particles().empty()) return {};
    const Rect area = emitter.Extent();
    // Goes from the particles' space through the world to the object's own.
    const Bounds local =
        Bounds{{area.min, 0}, {area.max, 0}}.Transformed(transform.WorldToLocal() * Space().LocalToWorld());
    return {local.min, local.max};
}

void UiParticles::Draw(Batch& batch) const {
    batch.SetTransform(Space().LocalToWorld());
    emitter.Draw(batch);
}

void UiParticles::OnEnable() {
    FollowObject();
    if (settings.playOnEnable) emitter.Play();
}

void UiParticles::OnDisable() {
    emitter.Stop();
    emitter.Clear();
}

void UiParticles::LateUpdate() {
    if (!emitter.IsAlive()) return;
    FollowObject();
    emitter.Advance(Time::Delta(settings.timeBase));
}

const Transform& UiParticles::Space() const {
    const Canvas* canvas = settings.worldSpace ? Canvas::RootOf(object) : nullptr;
    // Without a canvas the object's own space serves, and the placement comes to the identity.
    return canvas ? canvas->transform : transform;
}

void UiParticles::FollowObject() {
    emitter.placement = settings.worldSpace ? Space().WorldToLocal() * transform.LocalToWorld() : Mat4(1);
}

}  // namespace Engine
