#pragma once

#include "engine/tween/tweens.h"

namespace Engine {

class Box;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// The target of each is the component that it is given, except that for a rectangle it is the object, as it is for a
/// transform.
namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween FillAmount(Image& image, float amount, float seconds);
Tween FillAmount(Box& arc, float amount, float seconds);
Tween Slide(Slider& slider, float value, float seconds);

Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds);
Tween AnchoredMoveX(RectTransform& rect, float end, float seconds);
Tween AnchoredMoveY(RectTransform& rect, float end, float seconds);
Tween Resize(RectTransform& rect, Vec2 size, float seconds);

/// Kills all that moves, turns, scales or resizes the rectangle's object.
void Kill(const RectTransform& rect, bool complete = false);

}  // namespace Tweens
}  // namespace Engine
