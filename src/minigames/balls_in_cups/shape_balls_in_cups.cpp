/*
 * Builds a scoop from a bent line of five points around its pivot and turns it smoothly towards a
 * target angle. The points serve both the rods that balls roll on and the strokes that are drawn.
 * The distance to the farther tip is kept, so that the game can ask whether a ball is within
 * reach.
 */
#include "minigames/balls_in_cups/shape_balls_in_cups.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "minigames/balls_in_cups/balloon_balls_in_cups.h"
#include "minigames/base/drop_pieces.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float TurnRate = 6;
constexpr float Thickness = 0.28f;
constexpr float Edge = 0.05f;
constexpr float PivotSize = 0.42f;
/// Where the right arm starts. Arms that met at the pivot would leave a steep scoop no room for a ball.
constexpr Vec2 Elbow{0.58f, 0.17f};
constexpr float UsualArm = 0.75f;

LineRenderer& AddStroke(Object& root, const std::vector<Vec3>& outline, float width, Color color, int order) {
    auto& line = root.Add<LineRenderer>();
    line.points = outline;
    line.style.SetWidth(width);
    line.style.SetColor(color);
    line.sortingOrder = order;
    return line;
}

// Five points make four rods. The strokes share one outline and stack by sorting order: 0.28 wide,
// then 0.18, which leaves a rim of 0.05 on each side, then a centre line of 0.05.
void AddBody(Object& root, const std::vector<Vec3>& outline) {
    for (std::size_t i = 1; i < outline.size(); ++i) DropPieces::AddRod(root, outline[i - 1], outline[i], Thickness);
    AddStroke(root, outline, Thickness, Theme::Tone::Gold.lip, PieceArt::PieceOrder).castShadows = true;
    AddStroke(root, outline, Thickness - 2 * Edge, Theme::Palette::Gold, PieceArt::PieceOrder + 1);
    AddStroke(root, outline, Edge, Theme::Palette::Yellow, PieceArt::PieceOrder + 2);
}

}  // namespace

ShapeBallsInCups& ShapeBallsInCups::Build(Object& root, const Json& entry) {
    entry.AllowOnly({"at", "left", "right", "arm"});
    root.transform.SetLocalPosition2D(entry["at"].As<Vec2>());
    // Kinematic, so that balls cannot push the scoop round; only its own turning moves it.
    root.Add<Rigidbody2D>(BodyType::Kinematic);

    auto& shape = root.Add<ShapeBallsInCups>();
    entry.ReadInto("left", shape.leftSlope);
    entry.ReadInto("right", shape.rightSlope);
    const float arm = Pieces::Positive(entry, "arm", UsualArm);
    const Vec2 leftElbow{-Elbow.x, Elbow.y};
    // Subtracting from 180 mirrors the slope to the left. With slope 25 and arm 0.75 the tip lies
    // near (-1.26, 0.49), about 1.35 from the pivot.
    const Vec2 leftTip = leftElbow + DirectionAt(180 - shape.leftSlope) * arm;
    const Vec2 rightTip = Elbow + DirectionAt(shape.rightSlope) * arm;
    // The pivot is the local origin, so a tip's length is its distance from it at any angle.
    shape.radius = std::max(glm::length(leftTip), glm::length(rightTip));
    AddBody(root, {{leftTip, 0}, {leftElbow, 0}, Vec3(0), {Elbow, 0}, {rightTip, 0}});
    PieceArt::AddSprite(root, "minigames/balls_in_cups/pivot", Vec2(PivotSize), {}, PieceArt::PieceOrder + 3);
    return shape;
}

// Half the rod's thickness and half the ball's diameter are added because both are measured from
// their centres. A radius of 1.35 reaches ball centres closer than 1.82, whatever the present
// angle.
bool ShapeBallsInCups::Reaches(Vec2 ball) const {
    return glm::distance(ball, transform.Position2D()) < radius + (Thickness + BalloonBallsInCups::Diameter) / 2;
}

void ShapeBallsInCups::Turn() {
    // Each step covers a fixed share of what is left, so the turn slows towards the end. With a
    // step of 0.02 s the share is 0.12: a target of 60 degrees brings 7.2 first, then about 6.3.
    rotation = Lerp(rotation, newRotation, TurnRate * Time::FixedDelta());
    transform.SetLocalAngle(rotation);
}

void ShapeBallsInCups::Reset() {
    // The target is cleared too, or the next turn would swing the scoop back towards the old one.
    rotation = newRotation = 0;
    transform.SetLocalAngle(0);
}

}  // namespace Gonflo
