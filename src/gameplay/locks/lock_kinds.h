/*
 * Names the builders that put a lock, or a piece that goes with one, onto an object from a JSON
 * entry. They share one signature, object first and entry second, so that a single table of
 * function pointers can hold them.
 */
#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

/// The locks of a room file; content/rooms/README.md lists their fields.
namespace Gonflo::Pieces {

void BuildRope(Engine::Object& piece, const Engine::Json& entry);
void BuildBoss(Engine::Object& piece, const Engine::Json& entry);
void BuildEnemyCounter(Engine::Object& piece, const Engine::Json& entry);
void BuildKeyCounter(Engine::Object& piece, const Engine::Json& entry);
void BuildSocketCounter(Engine::Object& piece, const Engine::Json& entry);
void BuildSurvivalLock(Engine::Object& piece, const Engine::Json& entry);
void BuildKey(Engine::Object& piece, const Engine::Json& entry);
void BuildBar(Engine::Object& piece, const Engine::Json& entry);
void BuildEnemyBlock(Engine::Object& piece, const Engine::Json& entry);
void BuildChest(Engine::Object& piece, const Engine::Json& entry);

}  // namespace Gonflo::Pieces
