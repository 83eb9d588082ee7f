#include "gameplay/pieces/spikes_toggle.h"

#include "engine/tween/tweens.h"
#include "gameplay/balloons/balloon.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float InScale = 0.45f;
constexpr float OutScale = 1.2f;
constexpr float ToggleSeconds = 0.2f;

}  // namespace

SpikesToggle& SpikesToggle::Build(Object& root, bool destroyAllBalloons) {
    auto& urchin = root.Add<SpikesToggle>();
    urchin.staticEnemy = true;
    urchin.destroyAllBalloons = destroyAllBalloons;
    // Red, as the cactus that pops what has been let go.
    Dress(urchin, Theme::Materials::Glossy(destroyAllBalloons ? Theme::Palette::Red : Theme::Palette::Orange));
    urchin.spikes = urchin.body->Find("Spikes");
    return urchin;
}

void SpikesToggle::OnEnable() {
    StartRoutine(SpikesToggleRoutine());
}

Routine SpikesToggle::SpikesToggleRoutine() {
    SetSpikes(false, 0);
    co_await Seconds(initialDelay);
    for (;;) {
        co_await Until([this] { return !pause; });
        co_await Seconds(isSpikesActive ? spikesTime : noSpikesTime);
        SetSpikes(!isSpikesActive, ToggleSeconds);
    }
}

void SpikesToggle::SetSpikes(bool out, float seconds) {
    isSpikesActive = out;
    Tweens::Scale(spikes->transform, out ? OutScale : InScale, seconds).SetEase(Ease::OutBack);
}

void SpikesToggle::OnCollisionWithBalloon(Balloon* balloon) {
    if (!isSpikesActive || !balloon || balloon->IsSteelBalloon) return;
    if (balloon->isInflating || destroyAllBalloons) balloon->Explode(balloon->isInflating);
}

}  // namespace Gonflo
