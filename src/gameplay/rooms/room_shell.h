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
        /// For a room that stands right on top of one of its own size: no sky shows between them.
        bool joinsRoomBelow = false;
    };

    /// It is on the same object.
    Engine::Ref<GameBackground> background;

    /// `root` is a child of the room, at its origin.
    static RoomShell& Build(Engine::Object& root, const Options& options);

    /// Fades the whole room, pieces and all, so that one that is out of play gives way to the sky. It stays solid.
    Engine::Tween FadeTo(float opacity, float seconds);
};

}  // namespace Gonflo
