/*
 * Waits for the publisher and the start-up object, in whichever order they become ready, then
 * applies the remote settings.
 */
#include "startup/boot/installers.h"

#include "publisher/publisher.h"
#include "startup/boot/so.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {

void SoInstaller::Setup() {
    StartRoutine(StartInitialization());
}

void SoInstaller::PostSetup() {
    startUp = GetBinding<SO>(StartUpId);
}

Routine SoInstaller::StartInitialization() {
    Publisher::Instance().OnInitFinished(*this, [this] { publisherReady = true; });
    co_await Until([this] { return publisherReady && startUp && startUp->IsInit(); });
    // Comes before the start-up object is told, so that whatever follows from that finds the
    // settings applied.
    ABTestHandlerSO::Instance().UpdateZendralRemoteSettings();
    startUp->OnABTestHandlerInitialized();
}

}  // namespace Gonflo
