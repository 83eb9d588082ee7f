/*
 * Scales an object up to full size, first killing tweens already on its transform so that two
 * never fight over it.
 */
#include "theme/kit/pop_in.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace Kit {

void PopIn(Object& object, Pop pop) {
    Transform& transform = object.transform;
    Tweens::Kill(transform);
    transform.SetLocalScale(pop.fromScale);
    Tweens::Scale(transform, 1, pop.seconds).SetEase(Ease::OutBack).SetDelay(pop.delay).Unscaled().SurviveKillAll();
}

}  // namespace Kit
