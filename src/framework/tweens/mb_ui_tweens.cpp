/*
 * Applies the factor from the base tween to properties of UI objects: alpha, anchored position,
 * size, layout wishes or the sprite shown. The static starters take the present values as the
 * start, store the new end and then begin a forward run.
 */
#include "framework/tweens/mb_ui_tweens.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"

using namespace Engine;

namespace Gonflo {

float MBTweenCanvasGroup::GetFactor(float startFactor) const {
    // With alphas from 0.2 to 1 and a present alpha of 0.6, a smooth run starts at 0.5 and takes
    // half the duration in either direction.
    return SmoothFactor(startFactor, std::abs(target->alpha - startAlpha), std::abs(endAlpha - startAlpha));
}

void MBTweenCanvasGroup::UpdateTweenWithFactor(float factor) {
    target->alpha = LerpUnclamped(startAlpha, endAlpha, factor);
}

void MBTweenRectTransformPosition::UpdateTweenWithFactor(float factor) {
    RectOf(*target).SetAnchoredPosition(LerpUnclamped(startPosition, endPosition, factor));
}

MBTweenUIPosition& MBTweenUIPosition::MoveTo(Object& target, Vec2 position, float duration) {
    auto& tween = target.GetOrAdd<MBTweenUIPosition>();
    tween.target = target;
    tween.startPosition = RectOf(target).AnchoredPosition();
    tween.endPosition = position;
    // Cleared before the run, so that listeners of an earlier move do not hear of this arrival.
    // Callers add theirs to the returned tween, whose easing, looping and delay stay as they were
    // set.
    tween.DropArrivalListeners();
    tween.SetEndState(tween.delay, duration);
    return tween;
}

void MBTweenRectTransformSize::UpdateTweenWithFactor(float factor) {
    RectOf(*target).SetSizeDelta(Lerp(startSize, endSize, factor));
}

MBTweenLayoutElement& MBTweenLayoutElement::ChangeLayoutTo(Object& target, float flexible, Vec2 preferred, Vec2 min,
                                                           float duration) {
    const auto& element = target.Require<LayoutElement>();
    auto& tween = target.GetOrAdd<MBTweenLayoutElement>();
    tween.target = target;
    tween.startFlexible = element.flexible;
    tween.endFlexible = flexible;
    tween.startPrefrred = element.preferredSize;
    tween.endPrefrred = preferred;
    tween.startMin = element.minSize;
    tween.endMin = min;
    // Starts without a delay, whatever the tween has stored, and keeps its arrival listeners,
    // unlike `MBTweenUIPosition::MoveTo`.
    tween.SetEndState(0, duration);
    return tween;
}

void MBTweenLayoutElement::UpdateTweenWithFactor(float factor) {
    auto& element = target->Require<LayoutElement>();
    if (startFlexible != endFlexible) element.flexible = Lerp(startFlexible, endFlexible, factor);
    if (startPrefrred != endPrefrred) element.preferredSize = Lerp(startPrefrred, endPrefrred, factor);
    if (startMin != endMin) element.minSize = Lerp(startMin, endMin, factor);
    MarkLayoutDirty(*target);
}

void MBTweenSpriteAnimation::UpdateTweenWithFactor(float factor) {
    if (sprites.empty()) return;
    // With 4 sprites, factor 0.6 gives index 2. Factor 1 gives 4, which is out of range and falls
    // back to 0, as does an overshoot on either side.
    const int index = FloorToInt(factor * float(sprites.size()));
    targetImage->SetSprite(sprites[index >= 0 && index < int(sprites.size()) ? index : 0]);
}

}  // namespace Gonflo
