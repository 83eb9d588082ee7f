#include "startup/boot/installers.h"

#include "publisher/publisher.h"
#include "startup/boot/so.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {

SoInstaller::SoInstaller(SO& startUp) : startUp(startUp) {}

void SoInstaller::Setup() {
    StartRoutine(StartInitialization());
}

Routine SoInstaller::StartInitialization() {
    Publisher::Instance().OnInitFinished(*this, [this] { publisherReady = true; });
    co_await Until([this] { return publisherReady && startUp->IsInit(); });
    ABTestHandlerSO::Instance().UpdateZendralRemoteSettings();
    startUp->OnABTestHandlerInitialized();
}

}  // namespace Gonflo
