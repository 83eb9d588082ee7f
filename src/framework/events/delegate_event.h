#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/signals/signal.h"

namespace Quillmere::Internal {

/// An event asset whose handlers are added in code, or by a listener component: the first one added hears it first, and
/// changes made during a raise count from the next one. `CurrentLevel::onChangeCurrentLevel` is one.
template <class... Args>
class QZGameEventT : public Engine::Tracked {
public:
    Framework::ASignal<Args...> action;

    void Raise(Args... args) const { action.Dispatch(args...); }
};

/// Passes its event on to `response` for as long as it is active and enabled.
template <class... Args>
class QZGameEventListenerT : public Engine::Component {
public:
    Engine::Event<Args...> response;

    explicit QZGameEventListenerT(QZGameEventT<Args...>& gameEvent) : gameEvent(gameEvent) {}

    void ActionCalled(Args... args) const { response.Raise(args...); }

private:
    void OnEnable() override {
        gameEvent->action.AddListener(this, [this](Args... args) { ActionCalled(args...); });
    }
    void OnDisable() override {
        if (gameEvent) gameEvent->action.RemoveListener(this);
    }

    Engine::Ref<QZGameEventT<Args...>> gameEvent;
};

}  // namespace Quillmere::Internal
