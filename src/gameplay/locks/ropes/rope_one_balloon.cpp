/*
 * Breaks the rope as soon as its countdown ends, right after raising the event for that end; Start
 * makes the lock active after a delay.
 */
#include "gameplay/locks/ropes/rope_one_balloon.h"

#include "framework/events/game_events.h"

using namespace Engine;

namespace Gonflo {

RopeOneBalloon& RopeOneBalloon::Build(Object& root, int value, const RopeSpan& span) {
    auto& rope = root.Add<RopeOneBalloon>();
    rope.value = value;
    StringRope(rope, span);
    AddPadlockEmblem(rope, "icons/balloon");
    return rope;
}

void RopeOneBalloon::Start() {
    DOStart();
    // Unscaled, so a slowed or stopped game clock does not hold up the lock.
    CallAfter(
        *this, StartDelay, [this] { active = true; }, TimeBase::Unscaled);
}

void RopeOneBalloon::OnLockDecrementStart() {
    Framework::Events().onLockDecrementStart.Raise();
}

void RopeOneBalloon::OnLockDecrementEnd() {
    Framework::Events().onLockDecrementEnd.Raise();
    BreakRope();
}

}  // namespace Gonflo
