/*
 * Builds a map scene that holds only a two-colour sky, on a canvas of order -1.
 */
#include "app/scenes/scenes.h"
#include "theme/kit.h"

namespace Gonflo {

void BuildReworkedMapScene(Engine::SceneBuilder& scene) {
    Kit::Sky(Kit::Canvas(scene.Add("Sky"), -1), Theme::Palette::MapSkyTop, Theme::Palette::MapSkyBottom);
}

}  // namespace Gonflo
