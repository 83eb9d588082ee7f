/*
 * Builds a board from its JSON: the thorns with their destroyer zone, then scoops, cups and balls,
 * each kept in a list that the game walks every fixed step or on a touch. Cups come before balls
 * because each ball is checked against the cups already made. The board also finds the scoop near
 * a ball, which the game needs to tell whether the ball is stuck.
 */
#include "minigames/balls_in_cups/balls_in_cups_portion.h"

#include "gameplay/rooms/piece_fields.h"
#include "minigames/balls_in_cups/balloon_balls_in_cups.h"
#include "minigames/balls_in_cups/balloons_in_cups_destroyer.h"
#include "minigames/balls_in_cups/color_cup.h"
#include "minigames/balls_in_cups/mini_game_balls_in_cups.h"
#include "minigames/balls_in_cups/shape_balls_in_cups.h"
#include "minigames/base/drop_pieces.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float UsualCupWidth = 3;

/// The balloon colours that stand out from the scoops and from one another.
int ColorOf(const Json& entry) {
    // Cups and balls both go through this table, so matching colours compare as equal numbers. The
    // numbers are indices into the balloon materials.
    return entry["color"].OneOf<int>({{"pink", 0}, {"green", 3}, {"blue", 4}, {"purple", 5}});
}

}  // namespace

BallsInCupsPortion& BallsInCupsPortion::Build(Object& root, MiniGameBallsInCups& game, const Json& board) {
    auto& portion = root.Add<BallsInCupsPortion>();
    BalloonsInCupsDestroyer::Build(DropPieces::AddThorns(root), game, DropPieces::ThornZoneSize);
    for (const Json& entry : board["scoops"].Items())
        portion.shapeList.emplace_back(ShapeBallsInCups::Build(root.AddChild("Scoop"), entry));

    for (const Json& entry : board["cups"].Items()) {
        entry.AllowOnly({"color", "x", "width"});
        Object& cup = root.AddChild("Cup");
        // An entry gives only x, since the cups share one foot height.
        cup.transform.SetLocalPosition2D({entry["x"].As<float>(), DropPieces::CupFootY});
        portion.cupList.emplace_back(
            ColorCup::Build(cup, game, ColorOf(entry), Pieces::Positive(entry, "width", UsualCupWidth)));
    }

    for (const Json& entry : board["balls"].Items()) {
        entry.AllowOnly({"color", "at"});
        const int color = ColorOf(entry);
        // A ball without a cup of its colour could never come home, and the board could not be
        // won. With pink and blue cups, a green ball (3) is refused.
        if (std::ranges::none_of(portion.cupList, [&](const auto& cup) { return cup->colorID == color; }))
            entry["color"].Fail("has no cup");
        Object& ball = root.AddChild("Ball");
        // This has to come before Build, which records the position for later resets.
        ball.transform.SetLocalPosition2D(entry["at"].As<Vec2>());
        portion.balloonList.emplace_back(BalloonBallsInCups::Build(ball, color));
    }
    // The win test asks whether all balls are home, which is true of an empty list, so a board
    // needs at least one.
    if (portion.balloonList.empty()) board["balls"].Fail("must not be empty");
    return portion;
}

// Where several scoops reach the ball, the first in the board's order is returned.
const ShapeBallsInCups* BallsInCupsPortion::ShapeAt(const BalloonBallsInCups& ball) const {
    const auto found =
        std::ranges::find_if(shapeList, [&](const auto& shape) { return shape->Reaches(ball.transform.Position2D()); });
    return found == shapeList.end() ? nullptr : found->Get();
}

}  // namespace Gonflo
