#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/core/json.h"
#include "gameplay/rooms/room_shell.h"

namespace Gonflo {

class Level;
class LevelEnd;

/// Turns the paths of the level lists into rooms. "rooms/first" is content/rooms/first.json:
///
///     { "lock": 40, "pieces": [ { "kind": "enemy", "at": [2, -3] } ] }
///
/// "lock" is the value of a rope, or any piece: { "kind": "enemyCounter" }. A lock is built at the room's origin.
/// Whatever is wrong in a file throws a `JsonError` that names the file and the place.
namespace RoomLoader {

/// What a room file may hold. A room is 9 wide and 13 high; far past these, building and stepping it would take much
/// longer than a room is worth, and would slow the game to a crawl.
/// The pieces of a room, with all that its nests bring in.
inline constexpr std::size_t MostPieces = 300;
/// How far a piece, or a point of its curve or outline, may lie from the room's middle, along x or y.
inline constexpr float FarthestPlace = 100;
/// The most of a size, radius, width, length, reach, thickness or height. The end room's destroyer is 120 wide.
inline constexpr float LargestMeasure = 200;
/// The most of a scale, of a pulser's peak and of a wall's growth.
inline constexpr float LargestScale = 10;
/// The longest that a curve may run through its points.
inline constexpr float LongestCurve = 200;

/// Templates: both dress an empty, sleeping `root`. A room that is made in code, as a mini-game is, takes the place of
/// the file: `QZResources::Register<Level>(path, build)`.
Level& BuildRoom(Engine::Object& root, const std::string& path);
/// Reads the room file at `path` now, and gives the template that builds it; empty when there is no such file.
Engine::Template<Level> ReadRoom(std::string_view path);
LevelEnd& BuildEndRoom(Engine::Object& root, const std::string& path);

/// For a template with its own kind of `Level`: adds the "lock", if there is one, the shell and the "pieces" of
/// `description`, whose other fields are left to the caller. A lock made in code must be added before.
void Furnish(Level& room, const Engine::Json& description, const RoomShell::Options& options = {});

}  // namespace RoomLoader
}  // namespace Gonflo
