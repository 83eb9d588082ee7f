#include "app/scenes/scenes.h"
#include "startup/boot/loading_screen.h"
#include "startup/boot/scene_router.h"

namespace Gonflo {

// It comes once a launch, after the saved data and the remote configuration: the home of most run-long managers.
void BuildRouterScene(Engine::SceneBuilder& scene) {
    LoadingScreen::Build(scene.Add("LoadingScreen"));
    scene.Add("SceneRouter").Add<SceneRouter>();

    // Gameplay

    // Menus

    // Economy

    // Progression

    // Competitions

    // Tools
}

}  // namespace Gonflo
