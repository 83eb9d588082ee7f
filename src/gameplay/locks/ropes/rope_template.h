#pragma once

#include "engine/core/core.h"
#include "gameplay/rooms/room_layout.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Gonflo {

class RopeBase;

/// Where a rope is strung, in its object's space. The defaults are those of a room, with the object at its origin.
struct RopeSpan {
    float halfWidth = RoomLayout::HalfWidth;
    float height = RoomLayout::RopeY;
    /// The bottom of the area in which balloons can start.
    float floor = RoomLayout::FloorY;
};

/// Gives `lock` a sagging rope across the room, a padlock with its count, and the room's outline.
void StringRope(RopeBase& lock, const RopeSpan& span = {});
/// Gives `lock` the room's outline alone, with these as its upper edge.
void OutlineRoom(RopeBase& lock, std::vector<Engine::Ref<Engine::Object>> top, const RopeSpan& span);
/// Makes `text` the lock's count, in white at rest and yellow while it runs.
void SetCountText(RopeBase& lock, Engine::WorldText& text);
/// Puts a small picture on the padlock, beside the count, that says what it asks for.
Engine::SpriteRenderer& AddPadlockEmblem(RopeBase& lock, const char* art);

}  // namespace Gonflo
