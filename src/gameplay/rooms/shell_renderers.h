#pragma once

#include "engine/render/renderer.h"

// The parts of a room's shell, drawn in the room's space.
namespace Gonflo {

/// The dotted sheet behind the play, in its material's colour and paler towards the floor.
class BackdropRenderer : public Engine::Renderer {
public:
    /// Reaches down to the sheet of a room of the same size just below.
    bool joinsRoomBelow = false;

    Engine::Bounds LocalBounds() const override;

private:
    void Draw(Engine::Batch& batch, const Engine::View& view) const override;
};

/// Both walls, white at the top and in their material's colour where they meet the floor.
class WallsRenderer : public Engine::Renderer {
public:
    /// They carry on those of a room of the same size just below.
    bool joinsRoomBelow = false;

    Engine::Bounds LocalBounds() const override;

private:
    void Draw(Engine::Batch& batch, const Engine::View& view) const override;
    void DrawShadow(Engine::Batch& batch, const Engine::View& view) const override;
};

/// The floor, with the two corners that curve up into the walls.
class FloorRenderer : public Engine::Renderer {
public:
    Engine::Bounds LocalBounds() const override;

private:
    void Draw(Engine::Batch& batch, const Engine::View& view) const override;
    void DrawShadow(Engine::Batch& batch, const Engine::View& view) const override;
};

}  // namespace Gonflo
