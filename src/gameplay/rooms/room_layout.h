#pragma once

/// The measures that all rooms share, in a room's own space: its origin is its centre.
namespace Gonflo::RoomLayout {

inline constexpr float Height = 13;
inline constexpr float InnerWidth = 9;
inline constexpr float HalfWidth = InnerWidth / 2;
inline constexpr float WallThickness = 0.25f;
/// The top of the floor.
inline constexpr float FloorY = -6.25f;
/// Where the lock hangs.
inline constexpr float RopeY = 5.75f;
/// How far behind a room the next one stands.
inline constexpr float Depth = 0.25f;
/// The backdrop is this far behind the plane of play.
inline constexpr float BackdropZ = 0.55f;

/// Sorting orders of the shell. Pieces draw between the backdrop and the walls, or over both.
inline constexpr int BackdropOrder = -100;
inline constexpr int WallOrder = 5;

}  // namespace Gonflo::RoomLayout
