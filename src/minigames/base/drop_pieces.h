#pragma once

#include "engine/core/core.h"
#include "engine/core/math/color.h"
#include "gameplay/rooms/room_layout.h"

/// What the boards with falling balls are made of.
namespace Gonflo::DropPieces {

/// Cups stand here, just clear of the thorns.
inline constexpr float CupFootY = RoomLayout::FloorY + 0.25f;
/// Of the unseen box that ends a ball. It reaches far past the walls, for a ball that was flung over them.
inline constexpr Engine::Vec2 ThornZoneSize{200, 2};

/// A rounded bar between two points of `parent` that stops balls. It has no look.
void AddRod(Engine::Object& parent, Engine::Vec2 from, Engine::Vec2 to, float thickness);
/// Makes `root` the foot of a see-through cup, with solid sides and a trigger inside.
void BuildCup(Engine::Object& root, Engine::Vec2 size, Engine::Color color);
/// Lines the room's floor with thorns. Returns the empty object at which their zone belongs.
Engine::Object& AddThorns(Engine::Object& parent);

}  // namespace Gonflo::DropPieces
