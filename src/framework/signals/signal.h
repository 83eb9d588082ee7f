#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "framework/forward.h"

namespace Talvik::SignalHub {

class SignalAlreadyAttachedException : public std::exception {
public:
    const char* what() const noexcept override { return "SignalAlreadyAttachedException"; }
};

using ListenerObject = Engine::Ref<const Engine::Tracked>;

class ABaseSignal {
public:
    ABaseSignal() = default;
    ABaseSignal(const ABaseSignal&) = delete;
    virtual ~ABaseSignal() = default;

    /// Nothing happens for an object that is not attached.
    virtual void RemoveListener(const ListenerObject& attachedObject) = 0;

protected:
    void NoteAttached(std::uint64_t listenerId);
    void NoteDetached(std::uint64_t listenerId);

private:
    friend class SignalHub;

    SignalHub* hub = nullptr;
};

/// A typed notice, declared as `struct BalloonCreated : ASignal<Balloon*> {};` and fetched from the `SignalHub`.
///
/// A dispatch calls the handlers that were attached when it began, the first attached first, even those detached
/// meanwhile. Only the handlers of destroyed objects are passed over.
template <class... Args>
class ASignal : public ABaseSignal {
public:
    using Handler = std::function<void(Args...)>;

    /// An object has one handler on a signal: a second throws `SignalAlreadyAttachedException`.
    void AddListener(const ListenerObject& attachedObject, Handler handler) {
        if (!attachedObject) return;
        for (const Listener& listener : *listeners)
            if (listener.owner == attachedObject) throw SignalAlreadyAttachedException();
        const std::uint64_t id = attachedObject->InstanceId();
        RebuildWithout(id).push_back({attachedObject, id, std::move(handler)});
        NoteAttached(id);
    }

    /// With a member function: `AddListener(*this, &Hud::OnBalloonCreated)`.
    template <class Self, class Method>
    requires std::is_member_function_pointer_v<Method>
    void AddListener(Self& owner, Method method) {
        AddListener(&owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void RemoveListener(const ListenerObject& attachedObject) override {
        if (attachedObject) RebuildWithout(attachedObject->InstanceId());
    }

    void Dispatch(Args... args) const {
        const auto snapshot = listeners;
        for (const Listener& listener : *snapshot)
            if (listener.owner) listener.handler(args...);
    }

private:
    struct Listener {
        ListenerObject owner;
        std::uint64_t id;
        Handler handler;
    };

    /// Replaces the list, which a running dispatch may be holding, and drops destroyed objects on the way.
    std::vector<Listener>& RebuildWithout(std::uint64_t id) {
        auto kept = std::make_shared<std::vector<Listener>>();
        for (const Listener& listener : *listeners) {
            if (listener.owner && listener.id != id)
                kept->push_back(listener);
            else
                NoteDetached(listener.id);
        }
        listeners = std::move(kept);
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners = std::make_shared<std::vector<Listener>>();
};

}  // namespace Talvik::SignalHub
