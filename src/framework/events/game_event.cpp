/*
 * Keeps the listeners of an event in order of registration and notifies them from the back, while
 * letting a listener register, unregister or raise again in the middle of a walk.
 */
#include "framework/events/game_event.h"

#include <algorithm>

namespace Quillmere::Internal::SOEvent {

/// Marks a raise as under way, and tidies the list when the outermost one ends, however it ends.
class IQZGameEvent::Walk {
public:
    explicit Walk(IQZGameEvent& event) : event(event) { ++event.depth; }
    ~Walk() {
        if (--event.depth == 0) std::erase(event.eventListeners, nullptr);
    }

private:
    IQZGameEvent& event;
};

void IQZGameEvent::RegisterListener(IQZGameEventListener& listener) {
    eventListeners.emplace_back(listener);
}

void IQZGameEvent::UnregisterListener(const IQZGameEventListener& listener) {
    const auto slot = std::find(eventListeners.begin(), eventListeners.end(), &listener);
    if (slot == eventListeners.end()) return;
    if (depth > 0)
        *slot = nullptr;
    else
        eventListeners.erase(slot);
}

void IQZGameEvent::NotifyListeners(const std::function<void(IQZGameEventListener&)>& notify) {
    const Walk walk(*this);
    // Counting down from the starting size skips listeners appended meanwhile: with three
    // registered it visits 2, 1, 0, and a new one at 3 waits. An index also survives the
    // reallocation that an append can cause, which an iterator would not.
    for (std::size_t index = eventListeners.size(); index-- > 0;)
        if (IQZGameEventListener* listener = eventListeners[index]) notify(*listener);
}

void IQZGameEventListener::OnEnable() {
    gameEvent->RegisterListener(*this);
}

void IQZGameEventListener::OnDisable() {
    if (gameEvent) gameEvent->UnregisterListener(*this);
}

}  // namespace Quillmere::Internal::SOEvent
