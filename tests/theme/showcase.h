#pragma once

#include "engine/core/object.h"

/// Screens made of nothing but the kit and the renderer, to judge their look by.
namespace Showcase {

void Map(Engine::Object& root);
void LevelComplete(Engine::Object& root);
/// The pieces that the other two do not use.
void Sampler(Engine::Object& root);
/// As full as a room gets: twenty balloons, four enemies, confetti and the HUD.
void Room(Engine::Object& root);
/// Each kind of mesh in each kind of material, and each kind of flat renderer.
void Props(Engine::Object& root);
/// Every picture in content/art.
void Art(Engine::Object& root);

}  // namespace Showcase
