#pragma once

#include <span>

#include "engine/core/core.h"
#include "engine/polygon/polygon.h"

namespace Engine {
class MeshRenderer;
}

namespace Gonflo {

/// Enemies are kept from bouncing straight back off a square wall.
enum class EWallType { SQUARE, ROUND };

/// Marks a solid piece of a room.
class Wall : public Engine::Component {
public:
    /// It exists only from this many passes through the level list on.
    int minimumLevelLoops = 0;
    EWallType wallType = EWallType::SQUARE;

    /// A rounded block and a round peg, in the level's wall colour.
    static Wall& BuildBlock(Engine::Object& root, Engine::Vec2 size);
    static Wall& BuildPeg(Engine::Object& root, float radius);
    /// Shades a wall's mesh from white down to lilac and edges it, so that it stands out from the backdrop.
    static void Finish(Engine::MeshRenderer& renderer);
    /// The same for a pillow, which also sinks into the lilac along its rims, in its mesh's plane.
    static void FinishPillow(Engine::MeshRenderer& renderer, std::span<const Engine::Polygons::Ring> rims);

private:
    void Start() override;
};

/// Grows its object with the passes through the level list.
class WallScale : public Engine::Component {
public:
    /// The passes that it takes to reach `maxScale`. It does nothing unless this is above 0.
    float lerpSteps = -1;
    Engine::Vec3 minScale{1};
    Engine::Vec3 maxScale{1};

private:
    void Start() override;
};

}  // namespace Gonflo
