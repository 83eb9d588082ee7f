#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/signals/signal.h"

namespace Talvik::SignalHub {

/// Owns the one instance of each signal: `signalHub->Get<BalloonCreated>().Dispatch(balloon)`.
class SignalHub {
public:
    SignalHub() = default;
    SignalHub(const SignalHub&) = delete;

    template <std::derived_from<ABaseSignal> T>
    T& Get() {
        std::unique_ptr<ABaseSignal>& signal = signalsByType[typeid(T)];
        if (!signal) {
            signal = std::make_unique<T>();
            signal->hub = this;
        }
        return static_cast<T&>(*signal);
    }

    /// Detaches the object from every signal of this hub.
    void RemoveAllListeners(const ListenerObject& attachedObject);
    /// How many objects the hub has on record as attached to something.
    int ListenerCount() const { return int(signalsByObject.size()); }

private:
    friend class ABaseSignal;

    std::unordered_map<std::type_index, std::unique_ptr<ABaseSignal>> signalsByType;
    std::unordered_map<std::uint64_t, std::vector<ABaseSignal*>> signalsByObject;
};

}  // namespace Talvik::SignalHub
