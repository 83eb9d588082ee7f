#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// A notice with any number of listeners, called in the order they subscribed. A subscription ends with its owner.
/// Handlers may subscribe, unsubscribe and raise again: those added during a raise wait for the next one, and those
/// removed during it are not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    /// Listeners belong to the event they subscribed to, so copying a record does not copy or drop them.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void Subscribe(const Tracked& owner, Handler handler) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        listeners.push_back(std::make_shared<Listener>(owner, std::move(handler)));
    }

    /// Subscribes a member function: `button.clicked.Subscribe(*this, &Shop::Close)`.
    template <class Owner, class Result, std::convertible_to<const Tracked&> Self, class... Params>
    void Subscribe(Self& owner, Result (Owner::*method)(Params...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked& owner) {
        std::erase_if(listeners, [&](const auto& listener) {
            if (listener->owner.Get() == &owner) listener->owner = nullptr;
            return !listener->owner;
        });
    }

    void Clear() {
        for (const auto& listener : listeners) listener->owner = nullptr;
        listeners.clear();
    }

    bool HasListeners() const {
        for (const auto& listener : listeners)
            if (listener->owner) return true;
        return false;
    }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(listeners))
            if (listener->owner) listener->handler(args...);
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace Engine
