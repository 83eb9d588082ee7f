#pragma once

#include "engine/core/object.h"

/// Screens made of nothing but the kit, to judge its look by.
namespace Showcase {

void Map(Engine::Object& root);
void LevelComplete(Engine::Object& root);
/// The pieces that the other two do not use.
void Sampler(Engine::Object& root);

}  // namespace Showcase
