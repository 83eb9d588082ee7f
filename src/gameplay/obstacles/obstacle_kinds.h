/*
 * Declares one builder for each kind of obstacle, all with the same signature: they furnish an
 * object that the caller has already made, from its JSON entry, and return nothing.
 */
#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

/// The obstacles of a room file; content/rooms/README.md lists their fields.
namespace Gonflo::Pieces {

// Its riders are entries of their own, built as children of `piece`.
void BuildPath(Engine::Object& piece, const Engine::Json& entry);
void BuildSaw(Engine::Object& piece, const Engine::Json& entry);
void BuildPlatform(Engine::Object& piece, const Engine::Json& entry);
void BuildFan(Engine::Object& piece, const Engine::Json& entry);
void BuildButton(Engine::Object& piece, const Engine::Json& entry);
void BuildGate(Engine::Object& piece, const Engine::Json& entry);
void BuildSwingGate(Engine::Object& piece, const Engine::Json& entry);
void BuildSpinner(Engine::Object& piece, const Engine::Json& entry);
void BuildBoulder(Engine::Object& piece, const Engine::Json& entry);
void BuildCrate(Engine::Object& piece, const Engine::Json& entry);
// Makes a child crate for each # in `rows`, the first row on top.
void BuildPile(Engine::Object& piece, const Engine::Json& entry);
void BuildSocket(Engine::Object& piece, const Engine::Json& entry);
void BuildStar(Engine::Object& piece, const Engine::Json& entry);

}  // namespace Gonflo::Pieces
