/*
 * Tints the paint and its scraps, fades the paint, and returns the splat to its pool. Splats are
 * reused, so tweens are killed as one comes and goes, lest an old fade run on into its next life.
 */
#include "gameplay/balloons/effects/splat.h"

#include "engine/render/flat/sprite_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace Gonflo {

void Splat::UpdateColor(Color newColor) {
    spriteRenderer->color = newColor.WithAlpha(1);
    for (ParticleSystem* scraps : object.GetAllInChildren<ParticleSystem>())
        scraps->settings.startColor = spriteRenderer->color;
}

void Splat::DOFadeAndDespawn(float seconds) {
    // The tween belongs to the sprite renderer, which is why the kills below name it.
    Tweens::Value(*spriteRenderer, spriteRenderer->color.a, 0, seconds,
                  [&sprite = *spriteRenderer](float alpha) { sprite.color.a = alpha; })
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this] { ReturnToPool(); });
}

void Splat::OnSpawned() {
    Tweens::Kill(*spriteRenderer);
}

void Splat::OnDespawned() {
    Tweens::Kill(*spriteRenderer);
    // Stops the spread that `PopEffects::Splatter` runs on the transform.
    Tweens::Kill(transform);
}

}  // namespace Gonflo
