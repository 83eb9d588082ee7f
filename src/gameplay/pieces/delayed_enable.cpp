#include "gameplay/pieces/delayed_enable.h"

#include "engine/tween/tweens.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/room/level.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PopSeconds = 0.4f;

}  // namespace

void DelayedEnable::Awake() {
    scale = transform.LocalScale();
    object.SetActive(false);
}

void DelayedEnable::Show() {
    CallAfter(
        *this, extraDelayTime, [this] { ShowPopup(); }, TimeBase::Unscaled);
}

void DelayedEnable::ShowPopup() {
    // In a room that has closed meanwhile, the rising floor would crush balloons against it.
    if (const Level* room = object.GetInParents<Level>(); room && !room->activated) return;
    transform.SetLocalScale(0);
    object.SetActive(true);
    Tweens::Scale(transform, scale, PopSeconds).SetEase(Ease::OutBack);
    // It was hidden when the room started its enemies.
    for (Enemy* enemy : object.GetAllInChildren<Enemy>()) enemy->StartEnemy();
}

}  // namespace Gonflo
