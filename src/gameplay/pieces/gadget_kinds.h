/*
 * Declares one builder for each kind of gadget, all with the same signature: the object to fill
 * and the entry that describes it. They return nothing, as their result is the components and
 * children left on the piece.
 */
#pragma once

#include "engine/core/json.h"
#include "engine/core/object.h"

/// The gates, traps and spawners of a room file; content/rooms/README.md lists their fields.
namespace Gonflo::Pieces {

void BuildAddGate(Engine::Object& piece, const Engine::Json& entry);
void BuildMultiplyGate(Engine::Object& piece, const Engine::Json& entry);
void BuildSplitGate(Engine::Object& piece, const Engine::Json& entry);
void BuildUrchin(Engine::Object& piece, const Engine::Json& entry);
void BuildCactus(Engine::Object& piece, const Engine::Json& entry);
void BuildLaser(Engine::Object& piece, const Engine::Json& entry);
void BuildWhirlpool(Engine::Object& piece, const Engine::Json& entry);
void BuildPit(Engine::Object& piece, const Engine::Json& entry);
// The entry holds a whole piece of its own, as it does for a nest.
void BuildDelayed(Engine::Object& piece, const Engine::Json& entry);
void BuildBomb(Engine::Object& piece, const Engine::Json& entry);
void BuildNest(Engine::Object& piece, const Engine::Json& entry);
void BuildCannon(Engine::Object& piece, const Engine::Json& entry);

}  // namespace Gonflo::Pieces
