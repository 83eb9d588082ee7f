/*
 * Changes released balloons inside the gate, each of them once. A balloon can be released before
 * it arrives, which OnTriggerEnter handles, or while it already touches the gate, which the
 * BalloonCreated signal reports. Both paths meet in AffectBalloon, which turns away balloons that
 * are inflating or already listed.
 */
#include "gameplay/pieces/gates/multiply_gate.h"

#include "engine/text/world_text.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/pieces/gates/gate_look.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

bool Holds(const std::vector<BalloonHandle>& list, const Balloon* balloon) {
    return std::ranges::count(list, balloon, &BalloonHandle::Get) > 0;
}

}  // namespace

MultiplyGate& MultiplyGate::Build(Object& root, GateType type, int value, float width) {
    auto& gate = root.Add<MultiplyGate>();
    gate.gateType = type;
    gate.value = value;
    const bool adds = type == GateType::Add;
    DressAsGate(root, width, adds ? Theme::Palette::Green : Theme::Palette::Blue)
        .SetText(adds ? fmt::format("+{}", value) : fmt::format("x{}", value));
    return gate;
}

void MultiplyGate::Inject(Framework::Injector& in) {
    in(signalHub);
}

void MultiplyGate::OnEnable() {
    signalHub->Get<BalloonCreated>().AddListener(*this, &MultiplyGate::OnBalloonCreated);
}

void MultiplyGate::OnDisable() {
    signalHub->Get<BalloonCreated>().RemoveListener(this);
}

void MultiplyGate::OnTriggerEnter(const Contact2D& contact) {
    Balloon* balloon = Balloon::Of(contact.other);
    if (!balloon) return;
    contactedBalloons.emplace_back(balloon);
    AffectBalloon(balloon);
}

void MultiplyGate::OnTriggerExit(const Contact2D& contact) {
    const Balloon* leaving = Balloon::Of(contact.other);
    // Handles whose balloon no longer exists are cleared out along the way.
    std::erase_if(contactedBalloons, [&](const Balloon* listed) { return !listed || listed == leaving; });
}

void MultiplyGate::OnBalloonCreated(Balloon* balloon) {
    if (Holds(contactedBalloons, balloon)) AffectBalloon(balloon);
}

void MultiplyGate::AffectBalloon(Balloon* balloon) {
    // An inflating balloon is turned away before it is listed, so that its release can still bring
    // it back here.
    if (!balloon || balloon->isInflating || Holds(affectedBalloons, balloon)) return;
    affectedBalloons.emplace_back(balloon);
    // The sum stops at the limit of the type instead of overflowing.
    if (gateType == GateType::Add) balloon->SetValue(SaturatingAdd(balloon->balloonValue, value), true);
    if (gateType == GateType::Multiply) SplitBalloon(*balloon);
}

void MultiplyGate::SplitBalloon(const Balloon& balloon) {
    BalloonManager& manager = *BalloonManager::Instance();
    // The original counts as one of the results, so x3 makes two copies. With room for only one
    // more balloon it makes one.
    const int count = std::min(value - 1, manager.RoomForMore());
    std::vector<Balloon*> copies;
    for (int i = 0; i < count; ++i) {
        Balloon& copy = CopyBeside(balloon, fmt::format("MultiplyGate {}", balloon.balloonValue));
        copy.SetValue(balloon.balloonValue, true);
        // A copy appears within the gate and would be multiplied in its turn if it were not listed
        // at once.
        affectedBalloons.emplace_back(&copy);
        copies.push_back(&copy);
    }
    // The manager gets the copies together, once each has its rope, place and value.
    manager.AddBalloons(copies);
}

}  // namespace Gonflo
