#include "app/scenes/scenes.h"
#include "theme/kit.h"

namespace Gonflo {

void BuildLevelScene(Engine::SceneBuilder& scene) {
    Kit::Sky(Kit::Canvas(scene.Add("Sky"), -1));
}

}  // namespace Gonflo
