/*
 * Turns a line of world points into one triangle mesh that faces the camera. Draw first gathers
 * the points as stations with their distance along the line, then cuts them into dashes or keeps
 * them whole. AddStroke walks each piece and emits cross-sections, which it joins into quads.
 * Positions are projected to clip space early, and widths, edges and end caps are then measured in
 * pixels. All strokes share the same vertices and indices and go to the list as a single call.
 */
#include "engine/render/flat/ribbon.h"

#include "engine/render/batch/batch.h"
#include "engine/render/batch/draw_list.h"
#include "engine/render/image/sprite_atlas.h"
#include "engine/render/view.h"

namespace Engine {
namespace {

constexpr float MinSegment = 1e-5f;
// Keeps the division by w finite for points at or behind the camera.
constexpr float MinW = 1e-4f;
/// A sharp corner is at most this many times as wide as the line.
constexpr float MaxMitre = 2;
constexpr int CapSteps = 4;
/// Finer dashes than this are drawn as a whole line.
constexpr float MaxDashes = 2000;
constexpr std::uint32_t VerticesAcross = 4;

struct Station {
    Vec3 position;
    /// From the start of the line.
    float distance;
};

/// Builds a band out of cross-sections, each of four vertices: the outer two are clear, which smooths the edges.
class Ribbon {
public:
    Ribbon(const Batch& batch, const View& view, const LineStyle& style, bool additive, float softness)
        : list(batch.List()), view(view), style(style), tint(batch.GetTint()), additive(additive), softness(softness) {}

    // The stations start empty and are only added to, so a Ribbon is good for one call.
    void Draw(std::span<const Vec3> points, bool loop) {
        for (const Vec3& point : points) Extend(point);
        // Closing takes three distinct points. The first is added again as the last station,
        // unless the line already ends there.
        if (loop && stations.size() > 2) Extend(points.front());
        // The size is tested first because Length reads the last station.
        if (stations.size() < 2 || !std::isfinite(Length()) || !FindImage()) return;

        const float period = style.dashLength + style.gapLength;
        if (style.dashLength > 0 && style.gapLength > 0 && Length() < period * MaxDashes) {
            // Starts up to one period early, so that a dash cut by the start of the line still
            // shows its remainder. With a dash of 2, a gap of 1 and an offset of 1.5, the first
            // runs from -1.5 and is trimmed to 0 to 0.5, and the next covers 1.5 to 3.5.
            for (float from = Repeat(style.offset, period) - period; from < Length(); from += period)
                AddDash(std::max(from, 0.f), std::min(from + style.dashLength, Length()));
        } else {
            // A closed path has at least four stations, the repeated first one included. A, B, A
            // has three and is drawn open.
            AddStroke(stations, loop && stations.size() > 3);
        }
        list.Add({image.texture ? Shader::Sprite : Shader::Flat, Layering::InWorld, image.texture}, vertices, indices);
    }

private:
    float Length() const { return stations.back().distance; }
    float TileLength() const { return style.tileLength > 0 ? style.tileLength : Length(); }
    Vec4 Project(Vec3 point) const { return DrawList::Lifted(view.worldToClip * Vec4(point, 1)); }
    // Clip space spans two units over the target's height. With a projection scale of 1, a height
    // of 1000 and a w of 10, one world unit covers 50 pixels.
    float PixelsPerUnit(Vec4 clip) const {
        return view.viewToClip[1][1] * list.TargetSize().y / (2 * std::max(clip.w, MinW));
    }

    // Drops a point that all but repeats the last one, since such a segment has no direction. A
    // NaN step fails the comparison and is dropped as well.
    void Extend(Vec3 point) {
        if (stations.empty()) return stations.push_back({point, 0});
        const float step = glm::distance(point, stations.back().position);
        if (step > MinSegment) stations.push_back({point, Length() + step});
    }

    // Asks for the tile at its size in pixels, judged at the first station. When none is found the
    // whole line is skipped.
    bool FindImage() {
        if (!style.sprite) return true;
        const Vec2 size{TileLength(), std::max(style.startWidth, style.endWidth)};
        const auto found = Use<SpriteAtlas>().Tiling(style.sprite, size * PixelsPerUnit(Project(stations[0].position)));
        if (found) image = *found;
        return found.has_value();
    }

    /// On the screen; a line that runs straight away from the camera has none of its own.
    Vec2 Heading(Vec3 from, Vec3 to) const {
        // This is the derivative of the projected point along the line, without its positive
        // divisor, which normalizing makes needless. Only `from` is projected, so `to` may lie
        // behind the camera.
        const Vec4 start = Project(from), along = view.worldToClip * Vec4(Normalized(to - from), 0);
        const Vec2 heading = Normalized((Vec2(along) * start.w - Vec2(start) * along.w) * list.TargetSize());
        return heading == Vec2(0) ? Vec2(1, 0) : heading;
    }

    void AddDash(float from, float to) {
        if (to <= from) return;
        // Makes a station within the segment that ends at `next`. It keeps its distance from the
        // start of the whole line, so width, colour and tiles run on from dash to dash.
        const auto at = [](auto next, float distance) {
            const Station& last = *(next - 1);
            const float share = InverseLerp(last.distance, next->distance, distance);
            return Station{Lerp(last.position, next->position, share), distance};
        };
        // The first station is at 0 and `from` is never below that, so `next` has one before it.
        // As `from` is less than `to`, which is at most the length, there is also a station to
        // find, and the loop below stops by the last one.
        auto next = std::ranges::upper_bound(stations, from, {}, &Station::distance);
        std::vector<Station> dash{at(next, from)};
        for (; next->distance < to; ++next) dash.push_back(*next);
        dash.push_back(at(next, to));
        AddStroke(dash, false);
    }

    void AddStroke(std::span<const Station> path, bool closed) {
        const std::size_t last = path.size() - 1;
        const auto heading = [&](std::size_t i) { return Heading(path[i].position, path[i + 1].position); };
        const auto first = std::uint32_t(vertices.size());

        // On a closed path the segment that leads into the first station is the last one, so the
        // seam gets the same mitre as any other corner.
        Vec2 before = heading(closed ? last - 1 : 0);
        if (!closed)
            for (int step = EndSteps(); step > 0; --step) AddEnd(path.front(), before, -step);
        for (std::size_t i = 0; i <= last; ++i) {
            const Vec2 after = i < last ? heading(i) : closed ? heading(0) : before;
            // Where the line turns straight back the two headings cancel out and leave no middle
            // to normalize.
            const Vec2 middle = before + after == Vec2(0) ? after : Normalized(before + after);
            // Widens the section at a corner so that the band keeps its width on both sides: a
            // right angle gives 1 / 0.707, or about 1.41. The lower bound of the divisor holds
            // sharper turns to MaxMitre.
            AddSection(path[i], Vec2(-middle.y, middle.x) / std::max(glm::dot(middle, after), 1 / MaxMitre));
            before = after;
        }
        if (!closed)
            for (int step = 1; step <= EndSteps(); ++step) AddEnd(path.back(), before, step);

        // Three quads join each section to the next. The last vertex of a section is skipped, as
        // its neighbour belongs to the following one. Counting from `first` keeps a dash from
        // being joined to the one before it.
        for (std::uint32_t a = first; a + VerticesAcross < vertices.size(); ++a)
            if (a % VerticesAcross != VerticesAcross - 1)
                AppendQuad(indices, a, a + 1, a + 1 + VerticesAcross, a + VerticesAcross);
    }

    int EndSteps() const { return style.roundEnds ? CapSteps : 1; }

    /// Negative steps lie before the start.
    void AddEnd(const Station& station, Vec2 heading, int step) {
        const Vec2 left{-heading.y, heading.x};
        if (style.roundEnds) {
            // Sweeps a quarter circle: at step 4 the angle is 90, the sides have met, and the
            // section lies half a width beyond the end.
            const Vec2 turn = DirectionAt(90.f * float(step) / CapSteps);
            return AddSection(station, left * turn.x, heading * turn.y);
        }
        AddSection(station, left);
        // Moves the section one pixel beyond the end and keeps only its position and uv, not its
        // colour.
        for (DrawVertex& vertex : std::span(vertices).last(VerticesAcross))
            vertex = {list.Moved(vertex.position, heading * float(step)), vertex.uv};
    }

    /// Its two sides lie at `ahead` plus and minus `left`, in half widths.
    void AddSection(const Station& station, Vec2 left, Vec2 ahead = {}) {
        const float share = station.distance / Length();
        const Vec4 center = Project(station.position);
        const float pixels = std::max(Lerp(style.startWidth, style.endWidth, share), 0.f) * PixelsPerUnit(center);
        Color color = Lerp(style.startColor, style.endColor, share) * tint;
        const float edge = std::max(softness * PixelsPerUnit(center), 1.f);
        // What is thinner than its edge fades instead of breaking up.
        color.a *= std::min(pixels / edge, 1.f);
        const float inner = std::max(pixels - edge, 0.f) / 2;
        const float u = (station.distance - style.offset) / TileLength();
        const auto add = [&](float side, float reach, std::uint32_t packed) {
            // Narrows the span of the picture along with the section in a round end, so that it is
            // cropped and not squeezed. The cap at 1 keeps a mitre from reaching past the picture.
            const float v = 0.5f + side * inner / std::max(pixels, 1.f) * std::min(glm::length(left), 1.f);
            vertices.push_back({list.Moved(center, (ahead + left * side) * reach), image.UvAt({u, v}), packed});
        };
        // AddStroke's quads rely on this order, from the left edge across to the right.
        add(1, inner + edge, 0);
        add(1, inner, PackColor(color, additive));
        add(-1, inner, PackColor(color, additive));
        add(-1, inner + edge, 0);
    }

    DrawList& list;
    const View& view;
    const LineStyle& style;
    Color tint;
    bool additive;
    float softness;
    SpriteImage image;
    std::vector<Station> stations;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace

void DrawRibbon(const Batch& batch, const View& view, std::span<const Vec3> points, bool loop, const LineStyle& style,
                bool additive, float softness) {
    Ribbon(batch, view, style, additive, softness).Draw(points, loop);
}

Bounds RibbonBounds(std::span<const Vec3> points, const LineStyle& style) {
    if (points.empty()) return {};
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds.Include(point);
    // Adds half of the greater width on each side.
    return Bounds::Around(bounds.Center(), bounds.Size() + std::max(style.startWidth, style.endWidth));
}

}  // namespace Engine
