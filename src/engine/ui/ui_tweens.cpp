/*
 * Builds tweens for common UI values out of the general `To`, giving each a target, a getter, a
 * setter, an end value and a duration. Plain fields are written directly, while positions, sizes
 * and slider values go through their setters.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"

namespace Engine::Tweens {
namespace {

/// `field` belongs to `target`, so it lasts as long as the tween.
template <class T>
Tween Field(const Tracked& target, T& field, T end, float seconds) {
    return To<T>(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

Tween AnchoredMoveAlong(int axis, RectTransform& rect, float end, float seconds) {
    // The axis is captured by value because this function returns before the tween has run its
    // course.
    const auto set = [&rect, axis](float value) {
        // Reads the position afresh at each step and replaces one axis, so a tween along x and
        // another along y can run together without undoing each other.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return To<float>(
        rect.object, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, end, seconds);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    // Only the alpha is written, so a change of the other colour channels during the fade
    // survives.
    return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween FillAmount(Image& image, float amount, float seconds) {
    return Field(image, image.fillAmount, amount, seconds);
}

Tween FillAmount(Box& arc, float amount, float seconds) {
    return Field(arc, arc.fillAmount, amount, seconds);
}

Tween Slide(Slider& slider, float value, float seconds) {
    return To<float>(
        slider, [&slider] { return slider.Value(); }, [&slider](float now) { slider.SetValue(now); }, value, seconds);
}

Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds) {
    const auto set = [&rect](Vec2 position) { rect.SetAnchoredPosition(position); };
    return To<Vec2>(
        rect.object, [&rect] { return rect.AnchoredPosition(); }, set, end, seconds);
}

Tween AnchoredMoveX(RectTransform& rect, float end, float seconds) {
    return AnchoredMoveAlong(0, rect, end, seconds);
}

Tween AnchoredMoveY(RectTransform& rect, float end, float seconds) {
    return AnchoredMoveAlong(1, rect, end, seconds);
}

Tween Resize(RectTransform& rect, Vec2 size, float seconds) {
    return To<Vec2>(
        rect.object, [&rect] { return rect.Size(); }, [&rect](Vec2 now) { rect.SetSize(now); }, size, seconds);
}

void Kill(const RectTransform& rect, bool complete) {
    // The moves and the resize above are made on the object, not on its `RectTransform`, so they
    // have to be killed through the object too.
    Kill(rect.object, complete);
}

}  // namespace Engine::Tweens
