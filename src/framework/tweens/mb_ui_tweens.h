#pragma once

#include <vector>

#include "engine/render/image/sprite.h"
#include "framework/tweens/mb_tween_base.h"

// Tweens of UI objects. Where the target is an object, it is the tween's own unless it is given another.

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Gonflo {

class MBTweenCanvasGroup : public MBTweenBase {
public:
    float startAlpha = 0;
    float endAlpha = 1;
    Engine::Ref<Engine::CanvasGroup> target;

private:
    float GetFactor(float startFactor) const override;
    void UpdateTweenWithFactor(float factor) override;
};

/// The anchored position.
class MBTweenRectTransformPosition : public MBTweenBase {
public:
    Engine::Vec2 startPosition;
    Engine::Vec2 endPosition;
    Engine::Ref<Engine::Object> target = object;

private:
    void UpdateTweenWithFactor(float factor) override;
};

/// The same, with a way to start it from code.
class MBTweenUIPosition : public MBTweenRectTransformPosition {
public:
    /// Runs the target's own tween, added if need be, from the present position. Drops the earlier arrival listeners.
    static MBTweenUIPosition& MoveTo(Engine::Object& target, Engine::Vec2 position, float duration);
};

/// The size delta. It does not overshoot.
class MBTweenRectTransformSize : public MBTweenBase {
public:
    Engine::Vec2 startSize;
    Engine::Vec2 endSize;
    Engine::Ref<Engine::Object> target = object;

private:
    void UpdateTweenWithFactor(float factor) override;
};

/// The wishes of the target's `LayoutElement`. A wish whose start equals its end is left alone.
class MBTweenLayoutElement : public MBTweenBase {
public:
    float startFlexible = 0;
    float endFlexible = 0;
    Engine::Vec2 startPrefrred;
    Engine::Vec2 endPrefrred;
    Engine::Vec2 startMin;
    Engine::Vec2 endMin;
    Engine::Ref<Engine::Object> target = object;

    /// Runs the target's own tween, added if need be, from the present wishes.
    static MBTweenLayoutElement& ChangeLayoutTo(Engine::Object& target, float flexible, Engine::Vec2 preferred,
                                                Engine::Vec2 min, float duration);

private:
    void UpdateTweenWithFactor(float factor) override;
};

/// Shows the sprites in turn. At the very end it is back on the first, which suits a loop.
class MBTweenSpriteAnimation : public MBTweenBase {
public:
    Engine::Ref<Engine::Image> targetImage;
    std::vector<Engine::Sprite> sprites;

private:
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace Gonflo
