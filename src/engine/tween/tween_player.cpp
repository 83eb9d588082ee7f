/*
 * Makes its tween through `create` when there is no live one, kept alive and paused, for
 * replaying.
 */
#include "engine/tween/tween_player.h"

namespace Engine {

Tween TweenPlayer::Current() {
    if (!tween.IsAlive() && create) {
        tween = create().KeepAlive();
        tween.Pause();
    }
    return tween;
}

void TweenPlayer::Start() {
    if (playOnStart && !tween.IsAlive()) Current().Play();
}

void TweenPlayer::OnDestroy() {
    tween.Kill();
}

}  // namespace Engine
