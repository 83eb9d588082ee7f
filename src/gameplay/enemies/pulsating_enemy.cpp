/*
 * Builds an enemy whose whole root swells and shrinks in an endless tween, and halts that tween
 * along with the enemy.
 */
#include "gameplay/enemies/pulsating_enemy.h"

#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {

PulsatingEnemy& PulsatingEnemy::Build(Object& root, float peak, float seconds) {
    auto& enemy = root.Add<PulsatingEnemy>();
    Dress(enemy, Theme::Materials::Glossy(Theme::Palette::Purple));
    enemy.animation = root.Add<TweenPlayer>();
    // The rest size is read now, because one that hatches starts from nothing.
    enemy.animation->create = [&root, peak, seconds, rest = root.transform.LocalScale()] {
        // The factor multiplies the rest size: with a rest of 0.5 and a peak of 2, the scale
        // swings between 0.5 and 1.
        const auto swell = [&root, rest](float factor) { root.transform.SetLocalScale(rest * factor); };
        return Tweens::Value(root, 1.f, peak, seconds, swell)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    };
    return enemy;
}

void PulsatingEnemy::PauseEnemy(bool paused, bool withFX) {
    Enemy::PauseEnemy(paused, withFX);
    // While the object is inactive in the tree, its tween is left alone.
    if (!object.ActiveInTree()) return;
    paused ? animation->Current().Pause() : animation->Current().Play();
}

}  // namespace Gonflo
