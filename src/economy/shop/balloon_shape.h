#pragma once

#include <vector>

#include "engine/render/mesh/mesh.h"

namespace Gonflo {

/// The silhouette of a balloon: discs and a polygon laid over one another, all of whose edge the origin can see.
struct BalloonShape {
    /// The centre and the radius of each.
    std::vector<Engine::Vec3> discs;
    std::vector<Engine::Vec2> polygon;

    /// A closed cushion with that silhouette, its corners rounded off.
    Engine::Mesh Inflate() const;
};

}  // namespace Gonflo
