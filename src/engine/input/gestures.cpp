/*
 * Turns the finger's state into touch events once a frame, in the Gestures phase, leaving out
 * touches that the UI claims.
 */
#include "engine/input/gestures.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace Engine {

Gestures::Gestures() {
    World::Current().Schedule(Phase::Gestures, *this, [this] { Report(); });
}

void Gestures::Report() {
    const Finger finger = Input::GetFinger();
    if (finger.wentDown) {
        // Decided only on landing and kept until the next one, so sliding onto or off the UI
        // changes nothing midway.
        beganOverUi = isOverUi && isOverUi(finger.position);
        ignoring = beganOverUi && ignoreTouchesOverUi;
    }
    if (ignoring) return;

    const Gesture gesture{finger.position, finger.delta, finger.startPosition, beganOverUi};
    if (finger.wentDown) touchStart.Raise(gesture);
    if (finger.isDown) touchDown.Raise(gesture);
    if (finger.wentUp) touchUp.Raise(gesture);
}

}  // namespace Engine
