/*
 * Runs an urchin whose danger switches on and off by timer. Build hangs a scale tween on the
 * "Spikes" part of its body, and enabling the component starts a routine that flips isSpikesActive
 * after each wait and plays the tween to match. The collision handler reads that same flag, not
 * the drawn scale, so contact counts from the moment the spikes start to grow and stops counting
 * as soon as they start to shrink.
 */
#include "gameplay/pieces/spikes_toggle.h"

#include "framework/tweens/mb_transform_tweens.h"
#include "framework/tweens/mb_tween_animation.h"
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
    // The dressed body must hold a child named "Spikes", since the result is dereferenced at once.
    Object& spikes = *urchin.body->Find("Spikes");
    auto& grow = spikes.Add<MBTweenScale>();
    grow.startScale = Vec3(InScale);
    grow.endScale = Vec3(OutScale);
    grow.duration = ToggleSeconds;
    // A toggle that comes before the last has ended turns the spikes back from where they are.
    grow.smooth = true;
    grow.UseEase(Ease::OutBack);
    urchin.toggleAnimation = root.Add<MBTweenAnimation>();
    urchin.toggleAnimation->tweens.push_back({grow});
    return urchin;
}

void SpikesToggle::OnEnable() {
    StartRoutine(SpikesToggleRoutine());
}

Routine SpikesToggle::SpikesToggleRoutine() {
    // Flag and pose are reset together, so an urchin that is enabled again starts drawn in. With
    // the default times it is then harmless for 2.5 s, out for 1.5 s, and so on.
    isSpikesActive = false;
    toggleAnimation->SetBeginStateImmediately();
    co_await Seconds(initialDelay);
    for (;;) {
        // The routine tests pause only here, between phases: one that begins during the wait below
        // does not cancel the flip that ends it.
        co_await Until([this] { return !pause; });
        co_await Seconds(isSpikesActive ? spikesTime : noSpikesTime);
        SetSpikes(!isSpikesActive);
    }
}

void SpikesToggle::SetSpikes(bool out) {
    isSpikesActive = out;
    out ? toggleAnimation->SetEndState() : toggleAnimation->SetBeginState();
}

void SpikesToggle::OnCollisionWithBalloon(Balloon* balloon) {
    if (!isSpikesActive || !balloon || balloon->IsSteelBalloon) return;
    // A balloon still inflating bursts on either kind of urchin and passes true; a released one
    // bursts only with destroyAllBalloons, and passes false.
    if (balloon->isInflating || destroyAllBalloons) balloon->Explode(balloon->isInflating);
}

}  // namespace Gonflo
