#include "gameplay/obstacles/along_kinds.h"

#include <algorithm>
#include <map>
#include <numbers>

#include "engine/core/instantiate.h"
#include "engine/core/math/random.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/mesh/primitives.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/laid_out_at_start.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/surfaces/wall.h"
#include "geometry/along/bezier_mesh_bender.h"
#include "geometry/along/mesh_along_spline_v2.h"
#include "geometry/along/template_along_curve.h"
#include "geometry/along/template_along_spline.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/curves/vector_util.h"
#include "geometry/spawning/math_utils.h"
#include "startup/config/constants.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo::Pieces {
namespace {

constexpr float RailThickness = 0.3f;
/// Each copy of the tube is bent as one chord, so short copies follow the rail's turns.
constexpr float RailCopyLength = 0.4f;
/// The knobs at a rail's ends, against its thickness.
constexpr float KnobSize = 1.6f;
constexpr float ChainThickness = 0.55f;
constexpr float LinkLength = 0.9f;
constexpr float LinkGap = 0.03f;
constexpr float SolidDepth = 0.8f;
/// The outline of what balloons meet is traced at about this spacing.
constexpr float TraceStep = 0.25f;
constexpr int CapPoints = 6;

constexpr float DecorSize = 1.1f;
/// How much of a picture on a wall stays inside it, so that it seems to grow out of it.
constexpr float DecorSunk = 0.15f;
/// Behind the wall's face: the wall hides what is inside it.
constexpr float DecorZ = 0.3f;
constexpr float SownSize = 0.5f;

/// Kinds that a row may lay: what stands in one place. Enemies are left out, as a room counts its own.
constexpr std::string_view RowKinds[] = {"peg", "block", "cactus", "saw", "crate"};

const std::map<std::string_view, const char*> Pictures = {
    {"flower", "pieces/flower"},
    {"leaf", "pieces/leaf"},
    {"tuft", "pieces/tuft"},
    {"sparkle", "effects/sparkle"},
};

const char* PictureOf(const Json& field) {
    const std::string name = field.As<std::string>();
    const auto found = Pictures.find(name);
    if (found == Pictures.end()) field.Fail("no picture \"" + name + "\": there are flower, leaf, tuft and sparkle");
    return found->second;
}

/// A curve laid in the plane of the room, with its up towards the camera, turns its objects about z alone. This
/// takes such a frame's turn off again, so that a flat piece under it lies in the room, its x along the curve.
const Quat RowUpright = glm::inverse(LookRotation(Axis::Right, -Axis::Forward));

/// The same for a spline, whose frames are those of its start turned about z.
Quat UprightFor(const Spline& spline) {
    const Quat start = spline.GetSampleAtDistance(0).rotation;
    const Vec3 along = start * Axis::Forward;
    return glm::inverse(start) * AngleAxis(HeadingOf({along.x, along.y}), Axis::Forward);
}

/// A closed outline round a line, `halfWidth` from it on both sides, with round ends.
PolygonCollider2D::Path Strip(std::span<const Vec2> line, float halfWidth) {
    std::vector<Vec2> points;
    for (Vec2 point : line)
        if (points.empty() || glm::distance(points.back(), point) > 1e-3f) points.push_back(point);
    const std::size_t count = points.size();
    if (count < 2) return {};

    const auto sideAt = [&](std::size_t i) {
        const Vec2 along = points[std::min(i + 1, count - 1)] - points[i == 0 ? 0 : i - 1];
        return glm::normalize(Vec2(-along.y, along.x)) * halfWidth;
    };
    const auto cap = [&](PolygonCollider2D::Path& outline, Vec2 end, Vec2 side) {
        const Vec2 ahead = Vec2(side.y, -side.x);
        for (int k = 1; k < CapPoints; ++k) {
            const float angle = std::numbers::pi_v<float> * float(k) / CapPoints;
            outline.push_back(end + side * std::cos(angle) + ahead * std::sin(angle));
        }
    };

    PolygonCollider2D::Path outline;
    for (std::size_t i = 0; i < count; ++i) outline.push_back(points[i] + sideAt(i));
    cap(outline, points.back(), sideAt(count - 1));
    for (std::size_t i = count; i-- > 0;) outline.push_back(points[i] - sideAt(i));
    cap(outline, points.front(), -sideAt(0));
    return outline;
}

std::vector<Vec2> Trace(float length, const std::function<Vec2(float)>& pointAt) {
    const int steps = std::max(1, CeilToInt(length / TraceStep));
    std::vector<Vec2> line;
    for (int i = 0; i <= steps; ++i) line.push_back(pointAt(length * float(i) / float(steps)));
    return line;
}

/// What balloons meet: a solid that an enemy bounces off as off a round wall, and that leaves with its room.
void MakeSolid(Object& piece, PolygonCollider2D::Path outline, const Json& entry) {
    piece.SetLayer(LayersInt::WALL);
    piece.Add<PolygonCollider2D>(std::move(outline)).SetMaterial({.friction = 0});
    auto& wall = piece.Add<Wall>();
    wall.wallType = EWallType::ROUND;
    wall.minimumLevelLoops = entry.Get("fromLoop", 0);
    piece.Add<DisableAfterTransition>();
}

/// Smooth, through each point; a handle leaves each node a third of the way to its neighbour.
Spline& ReadSpline(Object& object, const Json& points) {
    const std::vector<BezierNodeInfo> infos =
        CurveAuthoring::NodesThrough(CurveAuthoring::ReadPoints(points, false), false);
    std::vector<Spline::Node> nodes;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const BezierNodeInfo& info = infos[i];
        const bool last = i + 1 == infos.size();
        nodes.push_back({info.localPosition, last ? 2.f * info.localPosition - info.endControlPointLocalPos
                                                  : info.startControlPointLocalPos});
    }
    Spline& spline = object.Add<Spline>();
    spline.SetNodes(std::move(nodes));
    if (!(spline.Length() > 0)) points.Fail("the points must not all be in one place");
    return spline;
}

Template<Object> Link(const MaterialPtr& material, float thickness) {
    return [material, thickness](Object& root) -> Object& {
        return root
            .Add<MeshRenderer>(Primitives::RoundedBox({LinkLength, thickness, SolidDepth}, thickness * 0.45f), material)
            .object;
    };
}

}  // namespace

void BuildRow(Object& piece, const Json& entry) {
    AllowFields(entry, {"points", "corners", "pieces", "gap"});
    BezierCurve& curve =
        CurveAuthoring::Read(piece.AddChild("Row"), entry["points"], false, entry.Get("corners", false));
    curve.forceNormals = true;
    curve.forceNormal = -Axis::Forward;
    curve.spawnTemplatesAtStart = true;
    const float gap = entry.Get("gap", 0.f);
    // Below 0 the pieces lie in one another, some hundred a unit at the shortest step.
    if (gap < 0) entry["gap"].Fail("must be 0 or above");
    curve.shiftPosition = {0, 0, gap};

    for (const Json& laid : entry["pieces"].Items()) {
        const std::string kind = laid["kind"].As<std::string>();
        if (std::ranges::find(RowKinds, kind) == std::end(RowKinds))
            laid["kind"].Fail("a row lays pegs, blocks, cacti, saws or crates");
        if (laid.Has("at")) laid["at"].Fail("the row places its pieces");
        // A wrong field is reported as the room is read, not once it is in play.
        {
            const Construction check("Checked", nullptr);
            Add(check.Root(), laid);
        }
        curve.spawnTemplateList.push_back([laid](Object& root) -> Object& {
            Object& upright = root.AddChild("Upright");
            upright.transform.SetLocalRotation(RowUpright);
            AddLate(upright, laid);
            return root;
        });
    }
    if (curve.spawnTemplateList.empty()) entry["pieces"].Fail("a row needs a piece");
}

void BuildRail(Object& piece, const Json& entry) {
    AllowFields(entry, {"points", "corners", "thickness", "fromLoop"});
    const float thickness = Positive(entry, "thickness", RailThickness);
    BezierCurve& curve = CurveAuthoring::Read(piece, entry["points"], false, entry.Get("corners", false));
    curve.Init();
    if (!(curve.totalCurveLength > 0)) entry["points"].Fail("the points must not all be in one place");

    const MaterialPtr metal = Theme::Materials::Metal();
    auto& bender = piece.Add<BezierMeshBender>();
    bender.bezierCurve = curve;
    bender.mesh = Primitives::Cylinder();
    bender.rotate = {0, 0, 90};
    bender.scale = {RailCopyLength, thickness, thickness};
    bender.fillingMode = FillingMode::StartToEnd;
    bender.addMeshCollider = false;
    bender.material = metal;
    bender.meshName = "Rail";

    for (const float end : {0.f, curve.totalCurveLength}) {
        Object& knob = piece.AddChild("Knob");
        knob.transform.SetLocalPosition(curve.GetBezierPointAt(end)->position);
        knob.transform.SetLocalScale(thickness * KnobSize);
        knob.Add<MeshRenderer>(Primitives::Sphere(), metal);
    }
    const auto pointAt = [&curve](float distance) {
        return Vec2(curve.GetBezierPointFastLerpAt(distance, false)->position);
    };
    MakeSolid(piece, Strip(Trace(curve.totalCurveLength, pointAt), thickness / 2), entry);
}

void BuildChain(Object& piece, const Json& entry) {
    AllowFields(entry, {"points", "thickness", "fromLoop"});
    const float thickness = Positive(entry, "thickness", ChainThickness);
    Spline& spline = ReadSpline(piece, entry["points"]);

    auto& row = piece.Add<MeshAlongSplineV2>();
    row.spline = spline;
    row.meshTemplates = {Link(Theme::Materials::Matte(Theme::Palette::Lilac), thickness)};
    row.materialList = {Theme::Materials::Outlined(Theme::Tone::Purple.top, 0.04f),
                        Theme::Materials::Outlined(Theme::Tone::Blue.top, 0.04f)};
    row.meshShift = LinkGap;
    row.stretchMeshes = true;
    row.castShadows = true;
    piece.Add<LaidOutAtStart>().layOut = [row = Ref<MeshAlongSplineV2>(row)] {
        if (row) row->FastInit(true);
    };
    const auto pointAt = [&spline](float distance) { return Vec2(spline.GetSampleAtDistance(distance).position); };
    MakeSolid(piece, Strip(Trace(spline.Length(), pointAt), thickness / 2), entry);
}

void BuildSown(Object& piece, const Json& entry) {
    AllowFields(entry, {"points", "picture", "size", "sizeRange", "spacing", "spacingRange", "spin", "seed"});
    const Spline& spline = ReadSpline(piece, entry["points"]);
    const char* picture = PictureOf(entry["picture"]);
    const bool spin = entry.Get("spin", true);

    Object& holder = piece.AddChild("Sown");
    holder.transform.SetLocalPosition({0, 0, PieceArt::DecalZ});
    auto& sower = holder.Add<TemplateAlongSpline>();
    sower.scale = Positive(entry, "size", SownSize);
    sower.scaleRange = entry.Get("sizeRange", 0.f);
    sower.spacing = Positive(entry, "spacing", 1.f);
    sower.spacingRange = entry.Get("spacingRange", 0.f);
    sower.isRandomYaw = spin;
    sower.randomSeed = entry.Get("seed", 0);
    const Quat upright = spin ? Quat(1, 0, 0, 0) : UprightFor(spline);
    sower.sownTemplate = [picture, upright](Object& root) -> Object& {
        Object& turned = root.AddChild("Upright");
        turned.transform.SetLocalRotation(upright);
        PieceArt::AddSprite(turned, picture, Vec2(1), {}, PieceArt::DecalOrder + 1);
        return root;
    };
    piece.Add<LaidOutAtStart>().layOut = [sower = Ref<TemplateAlongSpline>(sower)] {
        if (!sower) return;
        // Sowing seeds the shared generator, which the room's enemies and the level's tries go on drawing from.
        const Random drawn = Random::Shared();
        sower->Sow();
        Random::Shared() = drawn;
    };
    piece.Add<DisableAfterTransition>();
}

void AddDecorations(BezierCurve& outline, const Json& decor) {
    outline.Init();
    const std::vector<Vec2> rim =
        VectorUtil::ConvertV3ToV2List(outline.GetBezierPointList(BEZIER_POINT_TYPE::POSITION));
    for (const Json& item : decor.Items()) {
        item.AllowOnly({"picture", "along", "size"});
        const char* picture = PictureOf(item["picture"]);
        const float along = item["along"].As<float>();
        if (along < 0 || along > 1) item["along"].Fail("must be from 0 to 1, the share of the outline");
        const float size = Positive(item, "size", DecorSize);

        const float distance = along * outline.totalCurveLength;
        const BezierPos point = *outline.GetBezierPointFastLerpAt(distance, false);
        const Vec2 tangent = glm::normalize(Vec2(point.forward));
        Vec2 outward(tangent.y, -tangent.x);
        if (MathUtils::ContainsPoint(rim, Vec2(point.position) + outward * 0.05f)) outward = -outward;

        Object& pinned = outline.object.AddChild("Decor");
        auto& pin = pinned.Add<TemplateAlongCurve>();
        pin.bezierCurve = outline;
        pin.distance = distance;
        // The picture stands on the wall, its up pointing out of it.
        const Quat standing = AngleAxis(HeadingOf(outward) - 90, Axis::Forward);
        pin.localRotation = ToEuler(glm::inverse(point.rotation) * standing);
        PieceArt::AddSprite(pinned, picture, Vec2(size), {}, PieceArt::PieceOrder - 1)
            .transform.SetLocalPosition({0, size * (0.5f - DecorSunk), DecorZ});
    }
}

}  // namespace Gonflo::Pieces
