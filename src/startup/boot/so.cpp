/*
 * Initialises the listed settings assets on waking, and later, when told that configuration is in,
 * tells its listeners and releases the router scene. The event lives in a shared Notices object,
 * so listeners need no pointer to this component.
 */
#include "startup/boot/so.h"

#include "engine/core/scenes.h"
#include "framework/localization/qz_localization_manager.h"
#include "publisher/publisher.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float RouterDelaySeconds = 0.05f;

struct Notices {
    Event<> configurationApplied;
};

}  // namespace

Event<>& SO::OnABTestInitializedEvent() {
    return Use<Notices>().configurationApplied;
}

void SO::Awake() {
    StartRoutine(Initialize());
}

Routine SO::Initialize() {
    for (const auto& asset : listSosingleton)
        if (asset) asset->INIT();
    // The assets are initialised before this wait, but IsInit turns true only after it.
    co_await NextFrame();
    object.MakePersistent();
    isInit = true;
    QZLocalizationManager::CheckIfEnglishOrChineseOrJapanese(Publisher::Instance().IsChinaBuild());
}

void SO::OnABTestHandlerInitialized() {
    const auto letRouterIn = [] { Use<Scenes>().Release(SceneIndex::Router); };
    // This only schedules the release, so listeners of the event raised below hear it first.
    // Unscaled time keeps a changed game speed from stretching the delay.
    CallAfter(*this, RouterDelaySeconds, letRouterIn, TimeBase::Unscaled);
    OnABTestInitializedEvent().Raise();
}

}  // namespace Gonflo
