/*
 * Builds a cup in its colour and passes each ball that enters its trigger on to the game. The cup
 * does not compare colours itself: the game does, and calls back for the sparkles if the ball
 * belongs here.
 */
#include "minigames/balls_in_cups/color_cup.h"

#include "engine/physics/collider_2d.h"
#include "gameplay/obstacles/piece_art.h"
#include "minigames/balls_in_cups/balloon_balls_in_cups.h"
#include "minigames/balls_in_cups/mini_game_balls_in_cups.h"
#include "minigames/base/drop_pieces.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Height = 1.8f;

}  // namespace

ColorCup& ColorCup::Build(Object& root, MiniGameBallsInCups& game, int colorID, float width) {
    auto& cup = root.Add<ColorCup>();
    cup.game = game;
    cup.colorID = colorID;
    DropPieces::BuildCup(root, {width, Height}, GlobalVariables::Instance().balloonMaterials.at(colorID)->GetColor());
    cup.sparkles = PieceArt::AddSparkles(root);
    // The root is at the foot, so this puts the sparkles level with the cup's top.
    cup.sparkles->transform.SetLocalPosition2D({0, Height});
    return cup;
}

// Switching off first gives a fresh activation even if the sparkles are still on from an earlier
// ball.
void ColorCup::Cheer() {
    sparkles->SetActive(false);
    sparkles->SetActive(true);
}

void ColorCup::OnTriggerEnter(const Contact2D& contact) {
    if (auto* ball = contact.other.object.Get<BalloonBallsInCups>()) game->OnBallInCupCollision(*ball, *this);
}

}  // namespace Gonflo
