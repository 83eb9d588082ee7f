#include "gameplay/balloons/effects/splat.h"

#include "engine/render/flat/sprite_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FadeSeconds = 5;

}  // namespace

void Splat::UpdateColor(Color newColor) {
    spriteRenderer->color = newColor.WithAlpha(1);
    for (ParticleSystem* scraps : object.GetAllInChildren<ParticleSystem>())
        scraps->settings.startColor = spriteRenderer->color;
}

void Splat::DOFadeAndDespawn() {
    Tweens::Value(*spriteRenderer, spriteRenderer->color.a, 0, FadeSeconds,
                  [&sprite = *spriteRenderer](float alpha) { sprite.color.a = alpha; })
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this] { ReturnToPool(); });
}

void Splat::OnSpawned() {
    Tweens::Kill(*spriteRenderer);
}

void Splat::OnDespawned() {
    Tweens::Kill(*spriteRenderer);
    Tweens::Kill(transform);
}

}  // namespace Gonflo
