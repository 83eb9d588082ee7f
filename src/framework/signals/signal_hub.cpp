/*
 * Maintains the index from object id to signals, which lets the hub detach an object without
 * visiting unrelated signals.
 */
#include "framework/signals/signal_hub.h"

namespace Talvik::SignalHub {

void ABaseSignal::NoteAttached(std::uint64_t listenerId) {
    if (hub) hub->signalsByObject[listenerId].push_back(this);
}

void ABaseSignal::NoteDetached(std::uint64_t listenerId) {
    if (!hub) return;
    std::vector<ABaseSignal*>& signals = hub->signalsByObject[listenerId];
    std::erase(signals, this);
    // Empty entries must go, since ListenerCount counts entries.
    if (signals.empty()) hub->signalsByObject.erase(listenerId);
}

void SignalHub::RemoveAllListeners(const ListenerObject& attachedObject) {
    if (!attachedObject) return;
    const auto found = signalsByObject.find(attachedObject->InstanceId());
    if (found == signalsByObject.end()) return;
    // Iterates over a copy, because RemoveListener reaches NoteDetached, which shrinks or erases
    // the indexed list.
    for (ABaseSignal* signal : std::vector(found->second)) signal->RemoveListener(attachedObject);
}

}  // namespace Talvik::SignalHub
