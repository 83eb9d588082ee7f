#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Engine {
class Collider2D;
}

/// The pieces and the scenery that the climbing games share; content/minigames/portions.md lists the fields.
namespace Gonflo::ClimbPieces {

/// No level reaches this height.
inline constexpr float Summit = 250;

void BuildBlade(Engine::Object& piece, const Engine::Json& entry);
void BuildSpikes(Engine::Object& piece, const Engine::Json& entry);
void BuildFinish(Engine::Object& piece, const Engine::Json& entry);

/// Makes `piece` the middle of the top of a ledge that can be jumped through from below.
Engine::Collider2D& AddLedgeCollider(Engine::Object& piece, Engine::Vec2 size);

/// Two walls that run up from `bottom` past the end of any level.
void AddShaft(Engine::Object& level, float halfWidth, float bottom, Engine::Color color, float bounciness);
/// A picture of ground, with its surface at that height.
void AddGround(Engine::Object& level, float height, Engine::Color color);

struct Scenery {
    const char* art;
    float width;
    float bottom;
    /// From one copy up to the next.
    float spacing;
    /// How far copies stray from the middle. Those that stray differ in size too.
    float spread = 0;
    /// What is deeper passes more slowly.
    float depth = 0.55f;
    float alpha = 1;
};
/// Repeats a picture behind the whole climb.
void AddScenery(Engine::Object& level, const Scenery& scenery);

}  // namespace Gonflo::ClimbPieces
