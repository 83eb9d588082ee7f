/*
 * Declares the builders that fill an existing piece object from its JSON entry, adding the
 * components and children that one kind of wall or zone needs.
 */
#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

/// The walls and zones of a room file; content/rooms/README.md lists their fields.
namespace Gonflo::Pieces {

void BuildLedge(Engine::Object& piece, const Engine::Json& entry);
void BuildCushion(Engine::Object& piece, const Engine::Json& entry);
void BuildRelief(Engine::Object& piece, const Engine::Json& entry);
void BuildBlock(Engine::Object& piece, const Engine::Json& entry);
void BuildPeg(Engine::Object& piece, const Engine::Json& entry);
void BuildForbidden(Engine::Object& piece, const Engine::Json& entry);
void BuildWater(Engine::Object& piece, const Engine::Json& entry);
// Covers five kinds of zone, chosen by the entry's "type".
void BuildSyrup(Engine::Object& piece, const Engine::Json& entry);
void BuildHole(Engine::Object& piece, const Engine::Json& entry);

}  // namespace Gonflo::Pieces
