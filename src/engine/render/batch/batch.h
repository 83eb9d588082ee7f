#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/batch/styles.h"
#include "engine/render/image/sprite.h"
#include "engine/render/image/texture.h"

namespace Engine {

class DrawList;
struct DrawState;
struct DrawVertex;
enum class Shader : std::uint8_t;

/// Draws flat things in the plane z = 0 of a transform, with y up. What is drawn later covers what was drawn earlier;
/// things that do not overlap are regrouped, so that a screen takes few draw calls in whatever order it is drawn.
class Batch {
public:
    struct Vertex {
        Vec2 position;
        /// Within the sprite, from (0, 0) at its bottom left to (1, 1).
        Vec2 uv;
        Color color;
    };

    /// `projection` takes the pass's space to clip space. `screenSize` is the area in which clips are measured.
    Batch(DrawList& list, const Mat4& projection, Vec2 screenSize, bool testDepth);

    /// From the coordinates of the calls that follow to those of the pass: screen pixels from the bottom left in an
    /// overlay, the world under a camera.
    void SetTransform(const Mat4& transform);
    const Mat4& GetTransform() const { return transform; }
    /// In screen pixels from the bottom left.
    void SetClip(std::optional<Rect> clip) { this->clip = clip; }
    /// Multiplies every colour that follows.
    void SetTint(Color tint) { this->tint = tint; }
    Color GetTint() const { return tint; }
    /// Whether what follows adds light instead of covering.
    void SetAdditive(bool additive) { this->additive = additive; }
    /// Back to no transform, clip, tint or addition.
    void Reset();

    /// With hard edges: for what fills the screen or meets a neighbour.
    void DrawRect(const Rect& rect, const Fill& fill);
    void DrawBox(const Rect& rect, const BoxStyle& style);
    void DrawCircle(Vec2 center, float radius, const Fill& fill);
    void DrawArc(Vec2 center, const ArcStyle& style);
    /// Fills `rect` but for a round hole.
    void DrawSpotlight(const Rect& rect, Color color, Vec2 center, float radius, float softness = 0);

    /// Stretches `part` of the sprite over `rect`. A `part` whose min is above its max mirrors it.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Fill& fill = {}, const Rect& part = {{0, 0}, {1, 1}});
    /// Stretches only the middle. One unit of the sprite's border is `borderScale` units here.
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Fill& fill = {}, float borderScale = 1);
    /// Repeats the sprite from the bottom left, each copy `tileSize` large.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, const Fill& fill = {});
    /// Free triangles, as for a radial fill. `spriteSize` is how large the whole sprite would be, for its sharpness.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                       const Sprite& sprite = {}, Vec2 spriteSize = {});
    /// `uv.min` is the place in the atlas of the rectangle's bottom left corner, and `uv.max` that of its top right.
    void DrawGlyph(const Texture& atlas, const Rect& rect, const Rect& uv, const GlyphStyle& style);

    /// How many pixels of the target one unit covers at that point.
    float PixelsPerUnit(Vec2 at) const;
    /// For renderers that project their own triangles.
    DrawList& List() const { return list; }

private:
    /// `model` gives the corners all but their places and colours.
    void AddQuad(const DrawState& state, DrawVertex model, const Rect& rect, const Rect& uv, const Fill& fill);
    Vec4 Project(Vec2 point) const { return toClip[0] * point.x + toClip[1] * point.y + toClip[3]; }
    Vec2 PixelsPerAxis(Vec2 at) const;
    std::uint32_t Pack(Color color) const;
    DrawState StateFor(Shader shader, const Texture* texture = nullptr) const;

    DrawList& list;
    Mat4 projection;
    Vec2 screenSize;
    bool testDepth;
    Mat4 transform;
    Mat4 toClip;
    std::optional<Rect> clip;
    Color tint;
    bool additive = false;
};

}  // namespace Engine
