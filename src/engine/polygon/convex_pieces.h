#pragma once

#include "engine/polygon/polygon.h"

namespace Engine::Polygons {

/// Cuts what the paths fill, even-odd, into few convex, counter-clockwise pieces of at most `mostCorners` corners.
/// Their boundary stays within `tolerance` of the paths.
std::vector<Ring> ConvexPieces(std::span<const Ring> paths, float tolerance, std::size_t mostCorners);

}  // namespace Engine::Polygons
