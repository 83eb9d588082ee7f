#pragma once

#include "engine/core/math/color.h"
#include "framework/pooling/pooled_component.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Gonflo {

/// The paint that a popped balloon leaves on the backdrop. Its scraps fly as it appears.
class Splat : public PooledComponent {
public:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    /// The alpha is ignored.
    void UpdateColor(Engine::Color newColor);
    void DOFadeAndDespawn(float seconds);

private:
    void OnSpawned() override;
    void OnDespawned() override;
};

}  // namespace Gonflo
