#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas/rect_transform.h"

namespace Engine {
class Graphic;
}

namespace Gonflo {

/// What a hand points at, the most pressing first: a hand of a lower kind waits while one of a higher kind is shown.
enum class HandKind {
    /// A step of a tutorial that holds the screen until it is done.
    Lesson,
    /// A gift that can be had now.
    Gift,
    /// A mini-game that the player has not opened yet, or the way to it.
    NewGame,
    /// A mode that the player has not tried yet.
    NewMode,
};

/// One of the hands that point at what the player can do. Its owner shows and hides its object; of all the hands that
/// are shown and that nothing covers, only the first of the most pressing kind is drawn, so that the screen never
/// points two ways at once.
class PointingHand : public Engine::UiComponent {
public:
    HandKind kind = HandKind::NewGame;
    /// What it shows and hides.
    Engine::Ref<Engine::Graphic> picture;

    /// Whether it is drawn now.
    bool IsDrawn() const;

private:
    friend class PointingHands;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(bool drawn);
};

/// The world's hands, and the choice of the one to draw, made once a frame.
class PointingHands : public Engine::Tracked {
public:
    PointingHands();

    /// Draws the chosen hand and hides the others.
    void Choose();

private:
    friend class PointingHand;

    std::vector<Engine::Ref<PointingHand>> hands;
    /// A hand has come or gone since the last choice.
    bool isChanged = false;
    std::int64_t chosenInFrame = 0;
};

/// A hand that keeps tapping at `target` from below its right side. The finger passes through it.
Engine::Object& AddPointingHand(Engine::Object& target, HandKind kind = HandKind::NewGame);
/// Makes a hand of its own drawing one of the hands that take turns.
PointingHand& CountAsPointingHand(Engine::Object& hand, HandKind kind);

}  // namespace Gonflo
