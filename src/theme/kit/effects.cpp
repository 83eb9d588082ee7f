/*
 * Fills in what all puffs share, such as drag, spin and sprite, and takes the rest from `look`;
 * the single burst at time 0 falls within the 0.1 seconds of duration.
 */
#include "theme/kit/effects.h"

using namespace Engine;

namespace Kit {

ParticleSettings SparkleBurst(const Sparkles& look) {
    return {.duration = 0.1f,
            .playOnEnable = false,
            .timeBase = TimeBase::Unscaled,
            .bursts = {{0, look.count}},
            .area = look.area,
            .radius = look.radius,
            .lifetime = look.lifetime,
            .speed = look.speed,
            .size = look.size,
            .spin = {-240, 240},
            .palette = look.palette,
            .drag = 3,
            .sprite = Sprite("effects/sparkle")};
}

}  // namespace Kit
