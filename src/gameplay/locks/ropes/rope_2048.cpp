/*
 * Turns the lock's value into its countdown speed and tints the padlock's emblem; once active,
 * each update ticks the count down, and breaking the rope hides the emblem.
 */
#include "gameplay/locks/ropes/rope_2048.h"

#include "engine/render/flat/sprite_renderer.h"
#include "framework/events/game_events.h"

using namespace Engine;

namespace Gonflo {

Rope2048& Rope2048::Build(Object& root, int colorId, Color color, const RopeSpan& span) {
    auto& rope = root.Add<Rope2048>();
    rope.colorId = colorId;
    rope.color = color;
    StringRope(rope, span);
    // Has to follow StringRope, which creates the padlock and count text that this call uses.
    rope.selfRenderer = AddPadlockEmblem(rope, "locks/ball");
    return rope;
}

void Rope2048::Start() {
    StartShortly([this] {
        active = true;
        // Read when the callback runs, so value must be set by then: 64 gives a speed of 64 times
        // RoomZoom().
        decrementSpeed = float(value);
        selfRenderer->color = color;
    });
}

void Rope2048::Update() {
    if (!active) return HideOnceFallen();
    TickDown(RoomZoom() * decrementSpeed);
}

void Rope2048::BreakRope() {
    if (opened) return;
    PlaySuccessSound();
    RopeBase::BreakRope();
    selfRenderer->SetEnabled(false);
}

void Rope2048::OnLockDecrementStart() {
    Framework::Events().onLockDecrementStart.Raise();
}

void Rope2048::OnLockDecrementEnd() {
    Framework::Events().onLockDecrementEnd.Raise();
}

}  // namespace Gonflo
