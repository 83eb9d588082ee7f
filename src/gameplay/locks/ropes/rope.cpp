/*
 * Hands StartShortly the step that makes the lock active, passes the decrement callbacks on as
 * framework events, and plays the success sound before the base class breaks the rope.
 */
#include "gameplay/locks/ropes/rope.h"

#include "framework/events/game_events.h"

using namespace Engine;

namespace Gonflo {

Rope& Rope::Build(Object& root, int value, const RopeSpan& span) {
    auto& rope = root.Add<Rope>();
    rope.value = value;
    StringRope(rope, span);
    return rope;
}

void Rope::Start() {
    StartShortly([this] { active = true; });
}

void Rope::BreakRope() {
    // Keeps a second call from replaying the sound.
    if (opened) return;
    PlaySuccessSound();
    RopeBase::BreakRope();
}

void Rope::OnLockDecrementStart() {
    Framework::Events().onLockDecrementStart.Raise();
}

void Rope::OnLockDecrementEnd() {
    Framework::Events().onLockDecrementEnd.Raise();
}

}  // namespace Gonflo
