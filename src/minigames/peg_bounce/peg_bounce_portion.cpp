/*
 * Turns a board's JSON into the peg list, the launcher, the optional cup and the thorns, and draws
 * the preview of a shot. The pegs are only described here; the game spawns them from
 * `balloonList`. The preview hangs on the launcher object and so turns with it. `Build` must come
 * first, because `AddLauncher` creates the line and the tracer that the trajectory methods use.
 */
#include "minigames/peg_bounce/peg_bounce_portion.h"

#include "engine/render/render.h"
#include "engine/tween/tweens.h"
#include "gameplay/balloons/balloon_destroyer.h"
#include "gameplay/obstacles/piece_art.h"
#include "minigames/base/drop_pieces.h"
#include "minigames/peg_bounce/balloon_peg_bounce.h"
#include "minigames/peg_bounce/red_cup.h"
#include "minigames/trajectory/traj_player.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PegScale = 1;
/// From one character of the "pegs" picture to the next, and from one row to the next.
constexpr Vec2 PegStep{0.8f, 1.4f};
constexpr float HighestPegY = 2.6f;
/// The merge colour of a peg by its value, from cool to hot.
constexpr std::array PegColors{5, 3, 1, 0, 6};

constexpr float PreviewSeconds = 5;
constexpr float PreviewAlpha = 0.5f;
constexpr float ShowSeconds = 0.2f;
constexpr float HideSeconds = 0.5f;

// The top is not tested: a point above the room counts as inside unless it is too far to the side.
bool IsOutsideRoom(Vec3 point) {
    return std::abs(point.x) > RoomLayout::HalfWidth || point.y < RoomLayout::FloorY;
}

}  // namespace

PegBouncePortion& PegBouncePortion::Build(Object& root, const Json& board) {
    auto& portion = root.Add<PegBouncePortion>();
    portion.ReadPegs(board["pegs"]);
    portion.AddLauncher();
    if (const Json* cup = board.Find("cup")) portion.redCup = RedCup::Build(root.AddChild("RedCup"), *cup);
    BalloonDestroyer::Build(DropPieces::AddThorns(root), DropPieces::ThornZoneSize);
    return portion;
}

// Rows go from the top down, each centred by its own length. A first row "3.5" gives a peg of
// value 3 at x -0.8 and one of value 5 at x 0.8, both at y 2.6 and with colours 1 and 6; the next
// row lies at 1.2. An empty row still takes up its height.
void PegBouncePortion::ReadPegs(const Json& picture) {
    float y = HighestPegY;
    for (const Json& line : picture.Items()) {
        const auto row = line.As<std::string>();
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (row[column] == '.') continue;
            const int value = row[column] - '0';
            // Other characters fall outside the range too, such as a space at -16, so this check
            // also keeps the index into `PegColors` within bounds.
            if (value < 1 || value > int(PegColors.size())) line.Fail("may hold only dots and the digits 1 to 5");
            const float x = PegStep.x * (float(column) - float(row.size() - 1) / 2);
            balloonList.push_back({{x, y, 0}, PegScale, value, PegColors[value - 1]});
        }
        y -= PegStep.y;
    }
    // A win is found when the last peg pops, which a board without pegs could not reach.
    if (balloonList.empty()) picture.Fail("has no peg");
}

void PegBouncePortion::AddLauncher() {
    PieceArt::AddSprite(object, "minigames/peg_bounce/mount", {3.2f, 1.3f}, LauncherAt + Vec2(0, 0.45f)).castShadows =
        true;
    playerBallPos = object.AddChild("Launcher");
    playerBallPos->transform.SetLocalPosition2D(LauncherAt);
    // Upside down, which matches the game's first heading of -90.
    playerBallPos->transform.SetLocalAngle(180);
    PieceArt::AddSprite(*playerBallPos, "minigames/peg_bounce/launcher", Vec2(2.2f), {}, PieceArt::PieceOrder + 1);

    auto& line = playerBallPos->Add<LineRenderer>();
    line.style = {.startWidth = 0.2f, .endWidth = 0.14f, .dashLength = 0.01f, .gapLength = 0.36f};
    // Starts out invisible; the first `ShowTrajectory` fades it in.
    line.style.SetColor(Theme::Palette::Ink.WithAlpha(0));
    line.sortingOrder = PieceArt::PieceOrder - 1;
    trajectory = playerBallPos->Add<Traj_Player>();
}

void PegBouncePortion::ShowTrajectory(float speed) {
    // The fade starts only when the line was hidden. Later calls just redraw, or each new aim
    // would restart it.
    if (!std::exchange(showsTrajectory, true)) FadeTrajectory(PreviewAlpha, ShowSeconds);
    // The same gravity as the ball's body feels, so the preview bends as the flight does.
    trajectory->DrawTrajectory(PreviewSeconds, 1, speed, Physics2D::Gravity().y * BalloonPegBounce::GravityScale,
                               LayerMask::Of(LayersInt::BALLOON));
    std::erase_if(trajectory->lineRenderer->points, IsOutsideRoom);
}

void PegBouncePortion::HideTrajectory() {
    showsTrajectory = false;
    FadeTrajectory(0, HideSeconds);
}

void PegBouncePortion::FadeTrajectory(float alpha, float seconds) {
    LineRenderer& line = *trajectory->lineRenderer;
    // An older fade must end first, or showing and hiding would both write the colour. The new one
    // starts from the present colour, so a half-faded line does not jump.
    Tweens::Kill(line);
    Tweens::Value(line, line.style.startColor, line.style.startColor.WithAlpha(alpha), seconds,
                  [&line](Color color) { line.style.SetColor(color); });
}

}  // namespace Gonflo
