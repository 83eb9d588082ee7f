#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Gonflo {
class BezierCurve;
}

/// The pieces that follow a curve of a room file; content/rooms/README.md lists their fields.
namespace Gonflo::Pieces {

void BuildRow(Engine::Object& piece, const Engine::Json& entry);
void BuildRail(Engine::Object& piece, const Engine::Json& entry);
void BuildChain(Engine::Object& piece, const Engine::Json& entry);
void BuildSown(Engine::Object& piece, const Engine::Json& entry);

/// Pins the pictures of a wall's "decor" to its outline, standing outwards. The outline must be a closed curve.
void AddDecorations(BezierCurve& outline, const Engine::Json& decor);

}  // namespace Gonflo::Pieces
