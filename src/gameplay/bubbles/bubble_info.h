#pragma once

#include <optional>
#include <string>

#include "engine/core/core.h"
#include "engine/tween/tween.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Theme {
class SpeechBubble;
}

namespace Gonflo {

/// A speech bubble over the level, whose tail points at a place, a rectangle of the interface or a moving object.
class BubbleInfo : public Engine::Component {
public:
    /// The corner that has the tail.
    enum class ANCHOR_POS { TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT };

    /// What a showing changes. All that is left out stays as it is, except the number, which is cleared.
    struct Content {
        /// A term to translate. The number takes the place of its "{0}".
        std::optional<std::string> text;
        std::optional<int> number;
        std::optional<ANCHOR_POS> anchor;
        std::optional<Engine::Vec2> size;
    };

    ANCHOR_POS anchorPosition = ANCHOR_POS::BOTTOM_LEFT;
    Engine::Vec2 bubbleSize{450, 128};
    std::string bubbleText;
    bool forceBubbleInScreen = true;
    /// Shown or appearing.
    bool isActive = false;

    /// `root` goes under an overlay canvas, and its name is the key under which showings are saved. It starts hidden.
    static BubbleInfo& Build(Engine::Object& root, std::string text = {});
    static Engine::Canvas& CreateCanvasForBubbleInfo(Engine::Object* parent);

    /// Delays are in unscaled seconds.
    void ShowBubble(Engine::Vec3 worldPos, float delay = 0, Content content = {});
    /// An `offset` of (-1, -1) is the rectangle's bottom left, (1, 1) its top right. Null leaves the bubble where it
    /// is.
    void ShowBubble(Engine::RectTransform* rect = nullptr, Engine::Vec2 offset = {}, float delay = 0,
                    Content content = {});
    /// Follows `target`, offset by `delta`, while the level is being played.
    void MoveBubble(Engine::Object& target, Engine::Vec3 delta, float delay = 0, Content content = {});
    /// Fades, unless forced. A showing that is still waiting for its delay is called off.
    void HideBubble(bool forceHide);
    void UpdateText(std::optional<std::string> newText, std::optional<int> numberToInsert);

    bool HasBubbleInfoBeenShownInPreviousLevels() const;

private:
    void Awake() override;
    void Update() override;
    void ShowAfter(float delay, Content content, std::function<void()> place);
    void Appear(const Content& content);
    void UpdateShape();
    /// Puts the tail on a screen point, or as near to it as the bubble can go.
    void PointAt(Engine::Vec2 screenPoint);
    void KillTweens();
    void BubbleInfoSaveState() const;
    std::string SaveKey() const;

    Engine::Ref<Theme::SpeechBubble> child;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Object> target;
    Engine::Vec3 delta;
    Engine::RoutineHandle pendingShow;
    Engine::Tween scaleTween;
    Engine::Tween fadeTween;
};

}  // namespace Gonflo
