#pragma once

#include "engine/render/renderer.h"

namespace Gonflo {

class RoomShell;

/// A part of a room's shell, drawn in the room's space and as opaque as the shell says.
class ShellRenderer : public Engine::Renderer {
public:
    ShellRenderer(RoomShell& shell, Engine::MaterialPtr material);

private:
    void Draw(Engine::Batch& batch, const Engine::View& view) const final;
    void DrawShadow(Engine::Batch& batch, const Engine::View& view) const final;
    /// Applies the shell's opacity; false when there is nothing to see.
    bool Fade(Engine::Batch& batch) const;

    virtual void Paint(Engine::Batch& batch) const = 0;
    virtual void PaintShadow(Engine::Batch&) const {}

    Engine::Ref<RoomShell> shell;
};

/// The dotted sheet behind the play, in its material's colour and paler towards the floor.
class BackdropRenderer : public ShellRenderer {
public:
    using ShellRenderer::ShellRenderer;
    Engine::Bounds LocalBounds() const override;

private:
    void Paint(Engine::Batch& batch) const override;
};

/// Both walls, white at the top and in their material's colour where they meet the floor.
class WallsRenderer : public ShellRenderer {
public:
    using ShellRenderer::ShellRenderer;
    Engine::Bounds LocalBounds() const override;

private:
    void Paint(Engine::Batch& batch) const override;
    void PaintShadow(Engine::Batch& batch) const override;
};

/// The floor, with the two corners that curve up into the walls.
class FloorRenderer : public ShellRenderer {
public:
    using ShellRenderer::ShellRenderer;
    Engine::Bounds LocalBounds() const override;

private:
    void Paint(Engine::Batch& batch) const override;
    void PaintShadow(Engine::Batch& batch) const override;
};

}  // namespace Gonflo
