/*
 * Dispatches one signal per update and another per late update while ticking is on, so that code
 * outside the component system can follow the frame by listening on the hub.
 */
#pragma once

#include "engine/core/component.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"

namespace Talvik::Utility::TickableManager {

struct TickSignal : Framework::ASignal<> {};
struct LateTickSignal : Framework::ASignal<> {};

/// Turns the frame's update and late update into signals, from the time its installer initialises it.
class TickableManager : public Engine::Component, public Framework::Injectable, public Framework::IInitializable {
public:
    void Inject(Framework::Injector& in) override { in(signalHub); }
    void Init() override { StartTicking(); }

    void StartTicking() { isTicking = true; }
    // Called from a TickSignal handler, this lets the running dispatch finish but skips that
    // frame's late tick.
    void StopTicking() { isTicking = false; }
    bool IsTicking() const { return isTicking; }

private:
    void Update() override {
        if (isTicking) signalHub->Get<TickSignal>().Dispatch();
    }
    void LateUpdate() override {
        if (isTicking) signalHub->Get<LateTickSignal>().Dispatch();
    }

    // Must be injected before ticking starts, as both updates use it unchecked.
    Framework::SignalHub* signalHub = nullptr;
    bool isTicking = false;
};

}  // namespace Talvik::Utility::TickableManager
