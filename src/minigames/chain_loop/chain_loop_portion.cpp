/*
 * Builds the board of the chain game and answers where things are on it. The curve is read first,
 * since the drawn track, the hole and the burrow take their places from its points. After that,
 * PointAt turns a distance along the curve into a world position, IsBehind tells on which side of
 * a struck ball a shot came in, and the ray shows where the launcher points.
 */
#include "minigames/chain_loop/chain_loop_portion.h"

#include "gameplay/balloons/balloon_destroyer.h"
#include "gameplay/obstacles/piece_art.h"
#include "geometry/curves/curve_authoring.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr Vec2 LauncherAt{0, -5.1f};
constexpr float RayStart = 1.2f;
constexpr float ShortestRay = 3;
/// Just over the room, whose top is its only way out.
constexpr Vec2 DestroyerAt{0, 8.6f};
constexpr Vec2 DestroyerSize{30, 2};
/// Just behind the balls, so that the track does not seem to shift from under them.
constexpr float TrackZ = 0.2f;

struct Stroke {
    LineStyle style;
    Color color;
};
// Drawn in this order, one over the other. The second is 0.18 narrower than the first, which
// leaves a rim of 0.09 on both sides, and the dashes run down the middle.
const Stroke TrackStrokes[] = {
    {{.startWidth = 1.24f, .endWidth = 1.24f}, Color::Hex(0x86b552)},
    {{.startWidth = 1.06f, .endWidth = 1.06f}, Color::Hex(0xf3e2b3)},
    {{.startWidth = 0.1f, .endWidth = 0.1f, .dashLength = 0.22f, .gapLength = 0.38f}, Color::Hex(0xd9bd7e)},
};

}  // namespace

ChainLoopPortion& ChainLoopPortion::Build(Object& root, const Json& track) {
    auto& portion = root.Add<ChainLoopPortion>();
    portion.AddTrack(track);
    portion.AddLauncher();
    Object& exit = root.AddChild("Destroyer");
    exit.transform.SetLocalPosition2D(DestroyerAt);
    BalloonDestroyer::Build(exit, DestroyerSize);
    return portion;
}

void ChainLoopPortion::AddTrack(const Json& track) {
    path = CurveAuthoring::Read(object.AddChild("Path"), track, false);
    path->Init();
    // The drawn lines use the same curve as PointAt, so the balls roll along the middle of the
    // track.
    const std::vector<Vec3> points = path->GetBezierPointList(BEZIER_POINT_TYPE::POSITION);

    Object& ground = object.AddChild("Track");
    ground.transform.SetLocalPosition({0, 0, TrackZ});
    int order = PieceArt::DecalOrder;
    for (const auto& [style, color] : TrackStrokes) {
        auto& line = ground.Add<LineRenderer>();
        line.points = points;
        line.style = style;
        line.style.SetColor(color);
        line.sortingOrder = order++;
    }
    // The curve's last point is the hole and its first the burrow, so the direction in which the
    // curve was drawn is the way the chain travels. By now the order is one above the last stroke.
    PieceArt::AddSprite(ground, "minigames/chain_loop/hole", Vec2(1.8f), points.back(), order);

    // It hides the balls as they come in, or are taken back out.
    auto& burrow =
        PieceArt::AddSprite(object, "minigames/chain_loop/burrow", Vec2(1.9f), points.front(), PieceArt::LockOrder);
    burrow.transform.Translate({0, 0, PieceArt::FrontZ});
}

void ChainLoopPortion::AddLauncher() {
    playerBallPos = object.AddChild("Launcher");
    playerBallPos->transform.SetLocalPosition2D(LauncherAt);
    PieceArt::AddSprite(*playerBallPos, "minigames/chain_loop/launcher", Vec2(2.6f)).castShadows = true;

    // As a child of the launcher the ray turns with it, so its points can stay on the local
    // vertical axis.
    raySprite = playerBallPos->AddChild("Ray").Add<LineRenderer>();
    raySprite->style = {.startWidth = 0.2f, .endWidth = 0.12f, .dashLength = 0.01f, .gapLength = 0.38f};
    raySprite->style.SetColor(Theme::Palette::Shade);
    raySprite->sortingOrder = PieceArt::PieceOrder;
    HideRay();
}

Vec2 ChainLoopPortion::PointAt(float distance) const {
    // The curve gives a local position, and the board's transform takes it into the world.
    return transform.TransformPoint(path->GetBezierPointFastLerpAt(distance, false)->position);
}

// By the tangent alone: the nearest point of the track could lie on another of its bends.
bool ChainLoopPortion::IsBehind(Vec2 point, float distance) const {
    // The matrix is used two lines below, so it has to be brought up to date first.
    path->UpdateTransformMatrix();
    BezierPos struck = *path->GetBezierPointAt(distance);
    struck.ComputeGlobalPosition(path->localToWorldMatrix);
    // With the track running right through (2, 0), a shot at (1.5, 0.8) gives -0.5 and is behind,
    // while one at (2.5, 0.8) gives 0.5 and is ahead. Exactly 0 counts as ahead.
    return glm::dot(point - Vec2(struck.globalPosition), Vec2(struck.globalForward)) < 0;
}

void ChainLoopPortion::ShowRay(Vec2 finger) {
    // A finger 2 units away still gives a ray from 1.2 to 3, and one 8 units away a ray up to 8.
    const float reach = std::max(glm::distance(finger, playerBallPos->transform.Position2D()), ShortestRay);
    raySprite->points = {{0, RayStart, 0}, {0, reach, 0}};
    raySprite->SetEnabled(true);
}

void ChainLoopPortion::HideRay() {
    raySprite->SetEnabled(false);
}

}  // namespace Gonflo
