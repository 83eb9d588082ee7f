/*
 * Ties each scene index to a name and to the function that fills the scene. Boot and Services are
 * registered as they are, and the other five go through RegisterInjected, which puts an installer
 * in front of their own objects.
 */
#include "app/scenes/scenes.h"

#include "framework/components/small_components.h"
#include "startup/boot/installers.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

// The wrapper runs when the scene is built, long after this call has returned, so it holds its own
// copy of the function pointer. The installer is added before the scene's content.
void RegisterInjected(int index, std::string name, void (*build)(SceneBuilder&)) {
    Use<Scenes>().Register(index, std::move(name), [build](SceneBuilder& scene) {
        scene.Add("Installer").Add<SceneInstaller>();
        build(scene);
    });
}

}  // namespace

void RegisterScenes() {
    // These two get no SceneInstaller. Services adds an SoInstaller of its own instead.
    Use<Scenes>().Register(SceneIndex::Boot, "Boot", BuildBootScene);
    Use<Scenes>().Register(SceneIndex::Services, "Services", BuildServicesScene);
    RegisterInjected(SceneIndex::Router, "Router", BuildRouterScene);
    RegisterInjected(SceneIndex::Level, "Level", BuildLevelScene);
    RegisterInjected(SceneIndex::SagaMap, "SagaMap", BuildSagaMapScene);
    RegisterInjected(SceneIndex::SagaMapWithMiniGames, "SagaMapWithMiniGames", BuildMiniGamesMapScene);
    RegisterInjected(SceneIndex::ReworkedSagaMap, "ReworkedSagaMap", BuildReworkedMapScene);
}

// Makes a new object at each call and looks for no earlier one of that name, so a scene that is
// built twice adds its lasting objects twice.
Object& AddLasting(SceneBuilder& scene, std::string name) {
    return scene.Add(std::move(name)).Add<DontDestroyMeOnLoad>().object;
}

}  // namespace Gonflo
