/*
 * Starts the game behind a loading overlay: two scenes begin loading held, the publisher starts,
 * and the services scene is released once it reports ready. The overlay is hidden while the
 * privacy screen is open.
 */
#include "startup/boot/load_next_scene.h"

#include "engine/core/scenes.h"
#include "publisher/publisher.h"
#include "startup/boot/loading_screen.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {

LoadNextScene& LoadNextScene::Build(Object& root) {
    auto& loader = root.Add<LoadNextScene>();
    loader.fakeLoadingUI = LoadingScreen::Build(root.AddChild("LoadingScreen")).object;
    return loader;
}

void LoadNextScene::Start() {
    StartRoutine(Boot());
}

Routine LoadNextScene::Boot() {
    Scenes& scenes = Use<Scenes>();
    scenes.LoadHeld(SceneIndex::Services);
    scenes.LoadHeld(SceneIndex::Router);

    Publisher& publisher = Publisher::Instance();
    // Subscribed before `Start`, which may ask for consent.
    publisher.privacyOpened.Subscribe(*this, [this] { ShowOverlay(false); });
    publisher.privacyClosed.Subscribe(*this, [this] { ShowOverlay(true); });
    publisher.OnInitFinished(*this, [this] { initDone = true; });

    // The overlay gets a frame to show before anything slow begins.
    co_await NextFrame();
    publisher.Start();
    co_await Until([this] { return initDone; });
    // Only the services scene is let go here; the router stays held.
    scenes.Release(SceneIndex::Services);
}

void LoadNextScene::ShowOverlay(bool shown) {
    // The overlay may already have been destroyed when a privacy event comes.
    if (fakeLoadingUI) fakeLoadingUI->SetActive(shown);
}

}  // namespace Gonflo
