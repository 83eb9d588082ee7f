/*
 * Fills the boot scene with one object, built by `LoadNextScene`.
 */
#include "app/scenes/scenes.h"
#include "startup/boot/load_next_scene.h"

namespace Gonflo {

void BuildBootScene(Engine::SceneBuilder& scene) {
    LoadNextScene::Build(scene.Add("LoadNextScene"));
}

}  // namespace Gonflo
