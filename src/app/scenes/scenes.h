#pragma once

#include <string>

#include "engine/core/scenes.h"

// The seven scenes; the three maps share a file. What a scene adds is injected, and then wakes together in execution
// order.
namespace Gonflo {

void RegisterScenes();

void BuildBootScene(Engine::SceneBuilder& scene);
void BuildServicesScene(Engine::SceneBuilder& scene);
void BuildRouterScene(Engine::SceneBuilder& scene);
void BuildLevelScene(Engine::SceneBuilder& scene);
void BuildSagaMapScene(Engine::SceneBuilder& scene);
void BuildMiniGamesMapScene(Engine::SceneBuilder& scene);
void BuildReworkedMapScene(Engine::SceneBuilder& scene);

/// An object that is injected with its scene and then stays for the rest of the run.
Engine::Object& AddLasting(Engine::SceneBuilder& scene, std::string name);

}  // namespace Gonflo
