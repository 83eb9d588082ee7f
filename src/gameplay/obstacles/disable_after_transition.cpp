#include "gameplay/obstacles/disable_after_transition.h"

#include "engine/physics/collider_2d.h"
#include "engine/tween/tweens.h"
#include "gameplay/flow/room/level_end.h"

using namespace Engine;

namespace Gonflo {

void DisableAfterTransition::Disable() {
    // The end room hangs under the last room, but does not close with it.
    if (object.GetInParents<LevelEnd>()) return;
    for (Collider2D* collider : object.GetAllInChildren<Collider2D>()) collider->SetEnabled(false);
    Tweens::Scale(transform, 0.1f, 1).SetEase(Ease::Linear).OnComplete(*this, [this] { object.SetActive(false); });
}

}  // namespace Gonflo
