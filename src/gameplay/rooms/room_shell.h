#pragma once

#include "engine/core/core.h"
#include "engine/tween/tween.h"

namespace Gonflo {

class GameBackground;

/// What every room stands in: a backdrop, two walls, a floor, and the area in which a touch starts a balloon.
class RoomShell : public Engine::Component {
public:
    struct Options {
        bool backdrop = true;
        bool walls = true;
        bool floor = true;
        bool touchArea = true;
    };

    /// It is on the same object.
    Engine::Ref<GameBackground> background;

    /// `root` is a child of the room, at its origin.
    static RoomShell& Build(Engine::Object& root, const Options& options);

    /// Only the look fades: the walls stay solid. A room that is out of play gives way to the sky.
    Engine::Tween FadeTo(float opacity, float seconds);
    void SetOpacity(float opacity);
    float Opacity() const { return opacity; }

private:
    /// At 0 the room's pieces go unseen too.
    void Show(float value);

    float opacity = 1;
};

}  // namespace Gonflo
