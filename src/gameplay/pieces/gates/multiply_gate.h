/*
 * Declares a gate that remembers balloons in two lists, those touching it now and those it has
 * changed. The first lets it act on a balloon released inside it, and the second keeps it from
 * acting twice.
 */
#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/injection/injectable.h"
#include "gameplay/balloons/balloon.h"

namespace Gonflo {

enum class GateType { None, Add, Multiply };

/// Adds to each released balloon that passes it, or makes several of it. It changes a balloon once.
class MultiplyGate : public Engine::Component, public Engine::ContactListener, public Framework::Injectable {
public:
    GateType gateType = GateType::None;
    // The amount to add, or the number of balloons that one becomes.
    int value = 0;

    static MultiplyGate& Build(Engine::Object& root, GateType type, int value, float width);

    void AffectBalloon(Balloon* balloon);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;
    void OnTriggerExit(const Engine::Contact2D& contact) override;
    void Inject(Framework::Injector& in) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBalloonCreated(Balloon* balloon);
    void SplitBalloon(const Balloon& balloon);

    Framework::SignalHub* signalHub = nullptr;
    // Entries stay for good, so a balloon that drifts back in is left alone.
    std::vector<BalloonHandle> affectedBalloons;
    std::vector<BalloonHandle> contactedBalloons;
};

}  // namespace Gonflo
