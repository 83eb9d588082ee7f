/*
 * Passes a shake from box to box: Activate picks the nearest idle box, ActivateBox shakes it after
 * a delay and calls Activate again from there, until none is idle. A win shakes them all at once.
 */
#include "gameplay/obstacles/pile.h"

#include "framework/events/game_events.h"
#include "gameplay/obstacles/box.h"

using namespace Engine;

namespace Gonflo {

void Pile::Awake() {
    Framework::Events().levelCompletedEvent.Listen(*this, [this](int, bool win, int) {
        if (win) Fall();
    });
}

void Pile::Activate(const Box& from) {
    std::vector<Box*> idle = object.GetAllInChildren<Box>();
    std::erase_if(idle, [](const Box* box) { return box->shakeEnabled || box->readyToShake; });
    const auto distance = [&from](const Box* box) {
        return SquaredLength(box->transform.Position() - from.transform.Position());
    };
    if (!idle.empty()) ActivateBox(*std::ranges::min(idle, {}, distance));
}

void Pile::ActivateBox(Box& box) {
    // Marked before the delay, so that a second chain cannot pick the same box meanwhile.
    box.readyToShake = true;
    const auto passOn = [pile = Ref(this), &box] {
        box.Shake(false);
        // The pile may be gone by now, which ends the chain.
        if (pile) pile->Activate(box);
    };
    CallAfter(box, propagationSpeed, passOn, TimeBase::Unscaled);
}

void Pile::Fall() {
    for (Box* box : object.GetAllInChildren<Box>()) box->Shake(false);
}

}  // namespace Gonflo
