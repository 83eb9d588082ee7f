#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/forward.h"

namespace Quillmere::Internal::SOEvent {

class IQZGameEventListener;

/// What every event asset shares: its listener components, and the walk over them.
class IQZGameEvent : public Engine::Tracked {
protected:
    /// A listener that is registered twice is notified twice.
    void RegisterListener(IQZGameEventListener& listener);
    void UnregisterListener(const IQZGameEventListener& listener);
    void NotifyListeners(const std::function<void(IQZGameEventListener&)>& notify);

private:
    friend class IQZGameEventListener;
    class Walk;

    std::vector<Engine::Ref<IQZGameEventListener>> eventListeners;
    /// How many raises are under way. While there are any, a slot is emptied instead of being removed.
    int depth = 0;
};

/// Registered with its event asset for as long as it is active and enabled.
class IQZGameEventListener : public Engine::Component {
protected:
    explicit IQZGameEventListener(IQZGameEvent& gameEvent) : gameEvent(gameEvent) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<IQZGameEvent> gameEvent;
};

template <class... Args>
class GameEvent;

template <class... Args>
class GameEventListener : public IQZGameEventListener {
public:
    Engine::Event<Args...> response;

    explicit GameEventListener(GameEvent<Args...>& gameEvent) : IQZGameEventListener(gameEvent) {}

    void OnEventRaised(Args... args) const { response.Raise(args...); }
};

/// An event asset: a notice that outlives scenes, heard by listener components. The last one registered hears it
/// first; one that is added or removed during a raise does not hear that raise.
template <class... Args>
class GameEvent : public IQZGameEvent {
public:
    using Listener = GameEventListener<Args...>;

    void Raise(Args... args) {
        NotifyListeners(
            [&](IQZGameEventListener& listener) { static_cast<Listener&>(listener).OnEventRaised(args...); });
    }
    /// The same as `Raise`.
    void Invoke(Args... args) { Raise(args...); }

    /// Adds a listener beside `owner`, which calls `response` (a lambda, or a member function of `owner`) while their
    /// object is active. Call it once, in a template or in `Awake`.
    template <std::derived_from<Engine::Component> Owner, class Response>
    Listener& Listen(Owner& owner, Response response) {
        return Listen(owner.object, owner, std::move(response));
    }

    /// The same with the listener on another object, so that an inactive `owner` can be told too.
    template <class Owner, class Response>
    Listener& Listen(Engine::Object& host, Owner& owner, Response response) {
        Listener& listener = host.Add<Listener>(*this);
        listener.response.Subscribe(owner, std::move(response));
        return listener;
    }
};

}  // namespace Quillmere::Internal::SOEvent
