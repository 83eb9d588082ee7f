#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

/// The enemies of a room file; content/rooms/README.md lists their fields.
namespace Gonflo::Pieces {

void BuildEnemy(Engine::Object& piece, const Engine::Json& entry);
void BuildPulser(Engine::Object& piece, const Engine::Json& entry);
void BuildMine(Engine::Object& piece, const Engine::Json& entry);

}  // namespace Gonflo::Pieces
