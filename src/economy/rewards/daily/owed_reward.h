#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.h"

namespace Gonflo {

/// Keeps a reward that is already the player's while its show plays. An app that goes to the background may never
/// come back, so a pause or a quit pays it ahead of the show's end.
class OwedReward : public Engine::Component {
public:
    /// `pay` may use whatever lives as long as this component's object.
    void Hold(std::function<void()> pay) { payment = std::move(pay); }
    /// Does nothing when it has been paid.
    void Pay() {
        if (const auto pay = std::exchange(payment, nullptr)) pay();
    }

private:
    void OnApplicationPause(bool paused) override {
        if (paused) Pay();
    }
    void OnApplicationQuit() override { Pay(); }

    std::function<void()> payment;
};

}  // namespace Gonflo
