#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/math/math.h"

namespace Engine {

/// One touch at one moment, in screen pixels from the bottom left.
struct Gesture {
    Vec2 position;
    /// Since the frame before.
    Vec2 deltaPosition;
    Vec2 startPosition;
    /// It began on the UI. Such a touch is reported only while `ignoreTouchesOverUi` is off.
    bool isOverUi = false;
};

/// The finger as the playfield hears it, after the UI has had its turn. Reach it with `Use<Gestures>()`.
class Gestures : public Tracked {
public:
    /// Once, in the frame the finger lands.
    Event<const Gesture&> touchStart;
    /// In every frame that the finger is down, the first included.
    Event<const Gesture&> touchDown;
    Event<const Gesture&> touchUp;

    /// While on, a touch that begins on the UI raises nothing. One that begins beside it is followed to its end.
    bool ignoreTouchesOverUi = true;
    /// Whether the UI would catch a touch at that point. The UI fills this in.
    std::function<bool(Vec2)> isOverUi;

    Gestures();

private:
    void Report();

    bool beganOverUi = false;
    bool ignoring = false;
};

}  // namespace Engine
