#include "engine/render/batch/batch.h"
#include "engine/render/batch/draw_list.h"

namespace Engine {
namespace {

/// A crisp edge fades over this many pixels, along an S-curve.
constexpr float EdgePixels = 1.4f;
constexpr float MinPixelsPerUnit = 1e-4f;
constexpr float NoBorder = -1e4f;
/// A box with a plain middle of this many pixels is worth another draw call to fill that with the cheapest shader.
constexpr float LargeMiddlePixels = 30000;
/// The frame between four outer and four inner corners.
constexpr std::array<std::uint32_t, 24> FrameIndices{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                                     2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
constexpr std::array<Vec2, 4> Corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

}  // namespace

void Batch::DrawBox(const Rect& rect, const BoxStyle& style) {
    const Vec2 center = rect.Center(), half = glm::abs(rect.Size()) / 2.f;
    const float pixels = PixelsPerUnit(center);
    const bool bordered = style.borderWidth > 0;
    const bool filled = style.fill.top.a > 0 || style.fill.bottom.a > 0;
    if (!(half.x > 0 && half.y > 0 && pixels > MinPixelsPerUnit && tint.a > 0 && (filled || bordered))) return;

    const float edge = std::max(EdgePixels / pixels, style.softness);
    const float radius = Clamp(style.radius, 0, std::min(half.x, half.y));
    const Vec4 params{(half - radius) / edge, radius / edge, bordered ? style.borderWidth / edge : NoBorder};
    const Vec2 outer = half + edge / 2;
    const float band = std::max(style.borderWidth, 0.f) + edge / 2;
    // The middle's corners touch the rounded corners half way round.
    const Vec2 inner = half - band - std::max(radius - band, 0.f) * (1 - std::sqrt(0.5f));

    std::array<DrawVertex, 8> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 offset = Corners[i % 4] * (i < 4 ? outer : inner);
        vertices[i] = {Project(center + offset), offset / edge, Pack(style.fill.At(0.5f + offset.y / (2 * outer.y))),
                       bordered ? Pack(style.borderColor) : 0, params};
    }
    const bool large = inner.x > 0 && 4 * inner.x * inner.y * pixels * pixels > LargeMiddlePixels;
    if (!large) return list.Add(StateFor(Shader::Box), std::span(vertices).first(4), DrawList::QuadIndices);

    const float reach = inner.y / (2 * outer.y);
    DrawRect({center - inner, center + inner}, {style.fill.At(0.5f + reach), style.fill.At(0.5f - reach)});
    list.Add(StateFor(Shader::Box), vertices, FrameIndices);
}

void Batch::DrawCircle(Vec2 center, float radius, const Fill& fill) {
    DrawBox(Rect::Around(center, Vec2(2 * radius)), {fill, radius});
}

void Batch::DrawArc(Vec2 center, const ArcStyle& style) {
    const float thickness = std::min(style.thickness, style.radius);
    const float pixels = PixelsPerUnit(center);
    if (!(thickness > 0 && pixels > MinPixelsPerUnit) || style.sweepDegrees == 0) return;

    const bool whole = std::abs(style.sweepDegrees) >= 360;
    const Vec2 end = whole ? Vec2(0, -1) : DirectionAt(90 - std::abs(style.sweepDegrees) / 2);
    // A slice of pie reaches past the centre, or that would be an edge and show as a dot.
    const float depth = thickness < style.radius ? thickness : 2 * style.radius;
    const float halfDepth = depth / 2 * pixels;
    const bool round = whole || (style.roundEnds && thickness < style.radius);
    const Vec4 params{end, style.radius * pixels - halfDepth, round ? halfDepth : -halfDepth};
    const Vec2 middle = DirectionAt(style.startDegrees + style.sweepDegrees / 2);

    std::array<DrawVertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 offset = Corners[i] * (style.radius + 1 / pixels);
        const Vec2 turned{offset.x * middle.y - offset.y * middle.x, glm::dot(offset, middle)};
        vertices[i] = {Project(center + offset), turned * pixels, Pack(style.fill.At(Corners[i].y)), 0, params};
    }
    list.Add(StateFor(Shader::Arc), vertices, DrawList::QuadIndices);
}

void Batch::DrawSpotlight(const Rect& rect, Color color, Vec2 center, float radius, float softness) {
    const float pixels = PixelsPerUnit(center);
    if (!(radius > 0 && pixels > MinPixelsPerUnit)) return DrawRect(rect, color);

    // It is a clear disc with a border so wide that the disc's outer edge lies beyond the rectangle.
    const float edge = std::max(EdgePixels / pixels, softness);
    const float border = (glm::distance(center, rect.Center()) + glm::length(rect.Size())) / edge + 1;
    const DrawVertex model{.secondColor = Pack(color), .params = {0, 0, radius / edge + border, border}};
    AddQuad(StateFor(Shader::Box), model, rect, {(rect.min - center) / edge, (rect.max - center) / edge}, Color::Clear);
}

}  // namespace Engine
