#include "engine/render/mesh/ball_painter.h"

#include "engine/render/batch/batch.h"
#include "engine/render/batch/draw_list.h"
#include "engine/render/mesh/surface.h"
#include "engine/render/view.h"

namespace Engine {
namespace {

constexpr float MinPixels = 0.05f;
/// The width of the blended rim around the solid middle, to either side of the edge.
constexpr float RimPixels = 1;
constexpr int MinSegments = 8;
constexpr int MaxSegments = 48;
/// Where the dome that gives the ball its depth has a ring of vertices, as a share of the radius.
constexpr float Shoulder = 0.72f;
/// How white the lit side gets: without gloss, and more with it.
constexpr float MattSheen = 0.2f;
constexpr float GlossSheen = 0.55f;
/// A ball's far side stays brighter than the underside of a block.
constexpr float ShadeDepth = 0.62f;

/// The band between two rings of `count` vertices.
void AppendBand(std::vector<std::uint32_t>& indices, std::uint32_t inner, std::uint32_t outer, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        AppendQuad(indices, inner + i, outer + i, outer + (i + 1) % count, inner + (i + 1) % count);
}

}  // namespace

BallPainter::BallPainter(Batch& batch, const View& view) : batch(batch), view(view) {
    const Mat4 placement = batch.GetTransform();
    const glm::mat3 axes = glm::mat3(placement) / 2.f;
    // A squashed ball's outline is an ellipse. Its symmetric matrix keeps the highlight in place however the ball
    // turns.
    const Vec3 across = view.right * axes, upward = view.up * axes;
    const float xx = SquaredLength(across), xy = glm::dot(across, upward), yy = SquaredLength(upward);
    const float area = glm::length(glm::cross(across, upward));
    if (!(area > 0)) return;
    const float norm = std::sqrt(xx + yy + 2 * area);
    disc = {Vec4((view.right * (xx + area) + view.up * xy) / norm, 0),
            Vec4((view.right * xy + view.up * (yy + area)) / norm, 0),
            Vec4(-view.forward * glm::length(view.forward * axes), 0), placement[3]};
    radius = std::sqrt(area);
    batch.SetTransform(disc);
    if (view.DepthOf(placement[3]) > 0) pixels = batch.PixelsPerUnit({});
}

void BallPainter::Paint(const Surface& surface) {
    if (!(pixels > MinPixels) || surface.color.a <= 0) return;
    if (surface.IsOutlined()) PaintOutline(surface);

    const bool additive = surface.material->additive;
    const float sheen = surface.material->lit && !additive ? MattSheen + GlossSheen * surface.gloss : 0;
    const auto colorsAt = [&](Vec2 at) {
        const Color base = surface.ColorAt((disc * Vec4(at, 0, 1)).y), lit = surface.LitSide(base);
        return DrawVertex{.color = PackColor(lit, additive),
                          .secondColor = PackColor(Lerp(lit, surface.ShadedSide(base), ShadeDepth), additive),
                          .params = {pixels, additive ? 0 : surface.gloss, sheen, 0}};
    };
    const Mat4 toClip = view.worldToClip * disc;
    std::vector<DrawVertex> vertices;
    const auto addVertex = [&](Vec2 at, float height) {
        // Without a gradient all have the colours of the first.
        DrawVertex vertex = vertices.empty() || surface.gradient ? colorsAt(at) : vertices.front();
        vertex.uv = at;
        vertex.position = DrawList::Lifted(toClip * Vec4(at, 0, 1));
        const Vec4 raised = vertex.position + toClip[2] * height;
        if (raised.w > 0) vertex.position.z = std::max(raised.z / raised.w, -1.f) * vertex.position.w;
        vertices.push_back(vertex);
    };

    const auto count = std::uint32_t(Clamp(CeilToInt(Pi * std::sqrt(pixels / 2)), MinSegments, MaxSegments));
    const auto addRing = [&](float reach, float height) {
        for (std::uint32_t i = 0; i < count; ++i)
            addVertex(DirectionAt(360.f * float(i) / float(count)) * reach, height);
    };
    const float inner = std::max(1 - RimPixels / pixels, 0.f);
    addRing((1 + RimPixels / pixels) / std::cos(Pi / float(count)), 0);
    addRing(inner, 0);
    addRing(inner * Shoulder, std::sqrt(1 - Shoulder * Shoulder));
    addVertex({}, 1);

    std::vector<std::uint32_t> indices;
    AppendBand(indices, 2 * count, count, count);
    for (std::uint32_t i = 0; i < count; ++i)
        indices.insert(indices.end(), {3 * count, 2 * count + i, 2 * count + (i + 1) % count});
    if (surface.IsSolid()) {
        batch.List().Add({Shader::Ball, Layering::Solid}, vertices, indices);
        indices.clear();
        vertices.resize(2 * count);
    }
    AppendBand(indices, count, 0, count);
    batch.List().Add({Shader::Ball, Layering::InWorld}, vertices, indices);
}

void BallPainter::PaintOutline(const Surface& surface) {
    const float width = surface.outlineWidth / radius;
    batch.DrawBox(Rect::Around({}, Vec2(2 * (1 + width))),
                  {Color::Clear, BoxStyle::Round, width + RimPixels / pixels, surface.outlineColor});
}

void BallPainter::PaintShadow(const Surface& surface, float softness) {
    if (!(pixels > MinPixels)) return;
    const float reach = 1 + (surface.IsOutlined() ? surface.outlineWidth / radius : 0);
    batch.DrawBox(Rect::Around({}, Vec2(2 * reach)), {.fill = Color::White.WithAlpha(surface.ShadowStrength()),
                                                      .radius = BoxStyle::Round,
                                                      .softness = std::min(softness / radius, 1.f)});
}

}  // namespace Engine
