/*
 * Keeps one finger down and turns the scoops by dragging it sideways. Each act levels them first,
 * then waits for the balls that are not home to rest in scoops, picks the one that spills at the
 * smallest turn and steers past that turn until its scoop is empty. Levelling again is left to the
 * next act, which begins with it.
 */
#include "drive/players/minigames/balls_in_cups_player.h"

#include "engine/input/input.h"
#include "minigames/balls_in_cups/balloon_balls_in_cups.h"
#include "minigames/balls_in_cups/balls_in_cups_portion.h"
#include "minigames/balls_in_cups/color_cup.h"
#include "minigames/balls_in_cups/shape_balls_in_cups.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr Vec2 FingerAt{0, -8};
constexpr int SettleFrames = 30;
constexpr int LongestPour = 300;
constexpr float RestingSpeed = 0.05f;
/// How far below the level it tips an arm, and how near to a turn is near enough, in degrees.
constexpr float PourSlope = 12;
constexpr float Tolerance = 0.5f;
/// An unhurried hand, in pixels a frame.
constexpr float HandSpeed = 8;

}  // namespace

float BallsInCupsPlayer::SpillAngle(const BalloonBallsInCups& ball) const {
    // Both lookups are dereferenced at once, so the ball must lie in a scoop and its colour must
    // have a cup. Act checks the scoop before it asks.
    const ShapeBallsInCups& scoop = *game->GetCurrentPortion().ShapeAt(ball);
    const auto& cup = *std::ranges::find(game->GetCurrentPortion().cupList, ball.colorID,
                                         [](const auto& any) { return any->colorID; });
    const float way = cup->transform.Position().x - scoop.transform.Position().x;
    const bool goesLeft = way == 0 ? scoop.leftSlope < scoop.rightSlope : way < 0;
    // Slopes of 20 on the left and 30 on the right give 20 or -30. With the cup straight in line,
    // the gentler side is taken.
    return goesLeft ? scoop.leftSlope : -scoop.rightSlope;
}

bool BallsInCupsPlayer::Steer(float angle) {
    const float lacking = angle - game->GetCurrentPortion().shapeList.front()->Rotation();
    const float pixels = Clamp(MiniGameBallsInCups::DegreesPerPixel * lacking, -HandSpeed, HandSpeed);
    Input::MoveFinger(Input::GetFinger().position + Vec2(pixels, 0));
    Wait();
    // Judges the turn as it was before this frame's drag.
    return std::abs(lacking) < Tolerance;
}

void BallsInCupsPlayer::Act() {
    if (!Input::GetFinger().isDown) {
        Press(FingerAt);
        return Wait(SettleFrames);
    }
    if (!Steer(0) || !IsOpen()) return;

    const BallsInCupsPortion& board = game->GetCurrentPortion();
    const BalloonBallsInCups* next = nullptr;
    for (const BalloonBallsInCups* ball : board.balloonList) {
        if (ball->isHome) continue;
        // One ball that still moves or lies in no scoop puts off the whole choice.
        if (glm::length(ball->Velocity()) > RestingSpeed || !board.ShapeAt(*ball)) return;
        if (!next || std::abs(SpillAngle(*ball)) < std::abs(SpillAngle(*next))) next = ball;
    }
    if (!next) return;

    const ShapeBallsInCups* scoop = board.ShapeAt(*next);
    const float spill = SpillAngle(*next);
    const auto holdsAny = [&] {
        return std::ranges::any_of(board.balloonList, [&](const auto& ball) { return board.ShapeAt(*ball) == scoop; });
    };
    // A spill at 20 is steered to 32, and one at -30 to -42. It pours until the scoop holds no
    // ball at all, not just the chosen one.
    for (int frame = 0; frame < LongestPour && IsOpen() && holdsAny(); ++frame) Steer(spill + Sign(spill) * PourSlope);
}

}  // namespace Drive
