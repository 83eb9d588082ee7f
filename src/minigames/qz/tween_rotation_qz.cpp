/*
 * Turns a wheel and fades its pins by looping over two lists of steps read from JSON. `Build`
 * fills the lists, `Play` starts one tween sequence for each list that has steps, and a sequence
 * that completes starts its own successor. The sequences belong to the component, which is how one
 * `Kill` reaches both.
 */
#include "minigames/qz/tween_rotation_qz.h"

#include "engine/tween/tweens.h"
#include "gameplay/rooms/piece_fields.h"
#include "minigames/qz/balloon_qz.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float UsualTurn = 90;
constexpr float RevealSeconds = 0.25f;

// It drives the alpha of the material itself, so one tween fades all the pins that are made of it.
Tween Fade(const Tracked& owner, MaterialPtr material, float alpha, float seconds) {
    return Tweens::To<float>(
        owner, [material] { return material->GetColor().a; },
        [material](float now) { material->SetColor(material->GetColor().WithAlpha(now)); }, alpha, seconds);
}

}  // namespace

TweenRotationQZ& TweenRotationQZ::Build(Object& root, const Json& entry) {
    auto& wheel = root.Add<TweenRotationQZ>();
    wheel.rotationList = ReadSteps(entry.Find("turns"), "angle", UsualTurn);
    wheel.fadeList = ReadSteps(entry.Find("fades"), "to", 0);
    wheel.material = Theme::Materials::Glossy(BalloonQZ::Paint);
    return wheel;
}

std::vector<TweenRotationQZ::Step> TweenRotationQZ::ReadSteps(const Json* list, std::string_view amountField,
                                                              float usualAmount) {
    std::vector<Step> steps;
    // No list means no steps: the wheel then does not turn, or does not fade.
    if (!list) return steps;
    for (const Json& step : list->Items()) {
        step.AllowOnly({amountField, "seconds", "wait", "smooth"});
        steps.push_back({step.Get(amountField, usualAmount), Pieces::Positive(step, "seconds", 1.f),
                         step.Get("wait", 0.f), step.Get("smooth", false) ? Ease::InOutSine : Ease::Linear});
    }
    return steps;
}

void TweenRotationQZ::Play() {
    // Without this, a second call would leave the earlier sequences running beside the new ones.
    Tweens::Kill(*this);
    transform.SetLocalAngle(0);
    if (!rotationList.empty()) PlayRotationSequence();
    if (Fades()) PlayFadeSequence();
}

void TweenRotationQZ::Halt() {
    // The kill comes first, because the reveal below has the same owner and would be stopped with
    // the rest.
    Tweens::Kill(*this);
    if (Fades()) Fade(*this, material, 1, RevealSeconds);
}

void TweenRotationQZ::PlayRotationSequence() {
    // Turns are relative, so each round goes on from where the last one ended. Steps of 90 and -45
    // take the wheel from 0 to 90, 45, 135 and 90.
    const Tween sequence = Tweens::Sequence(*this).OnComplete(*this, [this] { PlayRotationSequence(); });
    for (const Step& step : rotationList)
        sequence.AppendInterval(step.delay)
            .Append(Tweens::LocalRotate(transform, {0, 0, step.amount}, step.duration).Relative().SetEase(step.easing));
}

void TweenRotationQZ::PlayFadeSequence() {
    const Tween sequence = Tweens::Sequence(*this).OnComplete(*this, [this] { PlayFadeSequence(); });
    for (const Step& step : fadeList)
        sequence.AppendInterval(step.delay)
            .Append(Fade(*this, material, step.amount, step.duration).SetEase(step.easing));
}

}  // namespace Gonflo
