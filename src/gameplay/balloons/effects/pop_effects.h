#pragma once

#include "engine/core/math/color.h"
#include "engine/core/math/math.h"

namespace Engine {
class Material;
}

/// What every way of popping shares.
namespace Gonflo::PopEffects {

/// The colour of a gradient material at a world height; the main colour of any other.
Engine::Color ColorAt(const Engine::Material& material, float y);
/// Flashes the screen in a pale shade of that colour.
void Flash(Engine::Color color);
/// A splat on the backdrop that spreads to the size of a balloon of that scale, with the sound of a pop.
void Splatter(Engine::Vec2 position, float scale, Engine::Color color, int orderInLayer = -1);
/// Counts a popped balloon for the level, the room and the player's lifetime.
void CountPop();

}  // namespace Gonflo::PopEffects
