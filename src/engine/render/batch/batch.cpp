/*
 * Turns rectangles, sprites, glyphs and free triangles into projected vertices with packed colours
 * and hands them to a DrawList, which decides how they are grouped. Each call reads the transform,
 * clip, tint and additive flag as they stand at that moment, so a later change leaves what was
 * already added alone. Sprite calls first estimate how many target pixels the whole sprite would
 * span and ask the SpriteAtlas for an image to suit; if it returns none, they draw nothing.
 */
#include "engine/render/batch/batch.h"

#include "engine/render/batch/draw_list.h"
#include "engine/render/image/sprite_atlas.h"

namespace Engine {
namespace {

// Floor for w when measuring scale: a point on or behind the camera's plane gets a large finite
// scale, not a division by zero or a negative one.
constexpr float MinW = 1e-4f;

}  // namespace

Batch::Batch(DrawList& list, const Mat4& projection, Vec2 screenSize, bool testDepth)
    : list(list), projection(projection), screenSize(screenSize), testDepth(testDepth) {
    // Lifting is linear, so doing it once to the columns lifts each point projected later. It has
    // to come before Reset, which builds toClip from this member.
    for (int column = 0; column < 4; ++column) this->projection[column] = DrawList::Lifted(projection[column]);
    Reset();
}

void Batch::SetTransform(const Mat4& next) {
    transform = next;
    // Projection reads only toClip, so the two matrices must change together.
    toClip = projection * next;
}

void Batch::Reset() {
    SetTransform(Mat4(1));
    clip.reset();
    tint = Color::White;
    additive = false;
}

Vec2 Batch::PixelsPerAxis(Vec2 at) const {
    // Clip space is 2w wide across the target. At w = 1 on a target 800 wide, an axis of clip
    // length 0.5 covers 0.5 * 800 / 2 = 200 pixels. The change of w along the axis is ignored, so
    // this is an estimate under perspective.
    const Vec2 scale = list.TargetSize() / (2 * std::max(Project(at).w, MinW));
    return {glm::length(Vec2(toClip[0]) * scale), glm::length(Vec2(toClip[1]) * scale)};
}

float Batch::PixelsPerUnit(Vec2 at) const {
    const Vec2 pixels = PixelsPerAxis(at);
    // The geometric mean keeps the area right: axes of 4 and 9 pixels give 6.
    return std::sqrt(pixels.x * pixels.y);
}

std::uint32_t Batch::Pack(Color color) const {
    return PackColor(color * tint, additive);
}

DrawState Batch::StateFor(Shader shader, const Texture* texture) const {
    DrawState state{shader, testDepth ? Layering::InWorld : Layering::OnTop, texture};
    // From pixels to shares of the screen: on a width of 800, a clip from 200 to 400 becomes 0.25
    // to 0.5.
    if (clip) state.clip = Rect{clip->min / screenSize, clip->max / screenSize};
    return state;
}

void Batch::AddQuad(const DrawState& state, DrawVertex model, const Rect& rect, const Rect& uv, const Fill& fill) {
    const std::uint32_t top = Pack(fill.top), bottom = Pack(fill.bottom);
    // Colours are multiplied by alpha, so a packed 0 neither covers nor adds light. The second
    // colour is checked too, because an outline or border can show around a clear fill.
    if (!top && !bottom && !model.secondColor) return;
    const auto corner = [&](bool right, bool high) {
        model.position = Project({right ? rect.max.x : rect.min.x, high ? rect.max.y : rect.min.y});
        model.uv = {right ? uv.max.x : uv.min.x, high ? uv.max.y : uv.min.y};
        model.color = high ? top : bottom;
        return model;
    };
    // The order runs around the quad from the bottom left, as QuadIndices expects. Each call
    // overwrites the shared model and returns a copy, so the remaining fields carry over to all
    // four.
    const std::array corners{corner(false, false), corner(false, true), corner(true, true), corner(true, false)};
    list.Add(state, corners, DrawList::QuadIndices);
}

void Batch::DrawRect(const Rect& rect, const Fill& fill) {
    DrawState state = StateFor(Shader::Flat);
    // Only a fully opaque result may skip blending. An alpha of 1 under a tint of 0.5 gives 0.5
    // and stays blended, and a pass that tests depth keeps its own layering.
    if (!testDepth && !additive && std::min(fill.top.a, fill.bottom.a) * tint.a >= 1)
        state.layering = Layering::Covering;
    AddQuad(state, {}, rect, {}, fill);
}

void Batch::DrawSprite(const Sprite& sprite, const Rect& rect, const Fill& fill, const Rect& part) {
    if (!sprite) return DrawRect(rect, fill);
    // Dividing by the part gives the size of the whole sprite: 100 units showing a quarter of its
    // width need an image for 400. The absolute value allows for mirrored parts.
    const Vec2 pixels = glm::abs(rect.Size() / part.Size()) * PixelsPerAxis(rect.Center());
    if (const auto image = Use<SpriteAtlas>().Packed(sprite, pixels))
        AddQuad(StateFor(Shader::Sprite, image->texture), {}, rect, {image->UvAt(part.min), image->UvAt(part.max)},
                fill);
}

void Batch::DrawSliced(const Sprite& sprite, const Rect& rect, const Fill& fill, float borderScale) {
    if (!sprite.HasBorder()) return DrawSprite(sprite, rect, fill);
    const Vec2 native = sprite.NativeSize(), size = rect.Size();
    if (native.x <= 0 || size.x <= 0 || size.y <= 0) return;

    const Sprite::Border& border = sprite.GetBorder();
    const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
    const Vec2 room = size / (low + high);
    // Shrinks the borders until opposite ones fit: 10 + 10 in a width of 10 gives 0.5. An axis
    // without borders divides by zero to infinity and so sets no limit.
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array<Vec2, 4> lines{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array<Vec2, 4> uvs{Vec2(0), low / native, 1.f - high / native, Vec2(1)};

    std::vector<Vertex> grid;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < 16; ++i) {
        const std::uint32_t x = i % 4, y = i / 4;
        // Colour follows the height in the whole rectangle, so a blend runs on across the rows
        // instead of restarting in each.
        grid.push_back({{lines[x].x, lines[y].y}, {uvs[x].x, uvs[y].y}, fill.At((lines[y].y - rect.min.y) / size.y)});
        // Points in the last column or row start no cell, which leaves nine. Cell 0 joins points
        // 0, 4, 5 and 1.
        if (x < 3 && y < 3) AppendQuad(indices, i, i + 4, i + 5, i + 1);
    }
    DrawTriangles(grid, indices, sprite, native * scale);
}

void Batch::DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, const Fill& fill) {
    if (!sprite || tileSize.x <= 0 || tileSize.y <= 0) return DrawSprite(sprite, rect, fill);
    if (const auto image = Use<SpriteAtlas>().Tiling(sprite, tileSize * PixelsPerAxis(rect.Center()))) {
        // Coordinates count copies: 250 units with tiles of 100 end at 2.5, so the last copy is
        // cut in half.
        const Rect uv{image->UvAt(Vec2(0)), image->UvAt(rect.Size() / tileSize)};
        AddQuad(StateFor(Shader::Sprite, image->texture), {}, rect, uv, fill);
    }
}

void Batch::DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                          const Sprite& sprite, Vec2 spriteSize) {
    if (vertices.empty()) return;
    std::optional<SpriteImage> image = SpriteImage{};
    if (sprite) {
        if (spriteSize == Vec2(0)) spriteSize = sprite.NativeSize();
        // Sharpness is judged at the first vertex alone and serves the whole mesh.
        image = Use<SpriteAtlas>().Packed(sprite, glm::abs(spriteSize) * PixelsPerAxis(vertices.front().position));
        if (!image) return;
    }
    std::vector<DrawVertex> projected;
    projected.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        projected.push_back({Project(vertex.position), image->UvAt(vertex.uv), Pack(vertex.color)});
    list.Add(StateFor(sprite ? Shader::Sprite : Shader::Flat, image->texture), projected, indices);
}

void Batch::DrawGlyph(const Texture& atlas, const Rect& rect, const Rect& uv, const GlyphStyle& style) {
    const bool outlined = style.outlineEdge < style.edge && style.outlineColor.a > 0;
    // Without an outline both edges share one level and the second colour is 0, which lets AddQuad
    // drop a glyph whose fill is clear as well.
    const DrawVertex model{
        .secondColor = outlined ? Pack(style.outlineColor) : 0,
        .params = {style.edge, outlined ? style.outlineEdge : style.edge, style.softness, !outlined}};
    AddQuad(StateFor(Shader::Glyph, &atlas), model, rect, uv, style.fill);
}

}  // namespace Engine
