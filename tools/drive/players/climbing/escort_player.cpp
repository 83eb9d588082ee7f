/*
 * Each act drags the finger so that the shield chases a point 3 above the balloon, which swings
 * sideways as a sine of the scene time.
 */
#include "drive/players/climbing/escort_player.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr float Lead = 3;
constexpr float SweepReach = 2;
constexpr float SweepsPerSecond = 3;
constexpr float MostInAFrame = 0.7f;

}  // namespace

void EscortPlayer::Act() {
    const Vec2 shield = game->shield->Position();
    if (!Input::GetFinger().isDown) return Press(shield);

    const float sway = SweepReach * std::sin(2 * Pi * SweepsPerSecond * Time::SinceSceneLoad());
    const Vec2 way = game->playerBalloon->Position() + Vec2(sway, Lead) - shield;
    // Goes the whole way when that is shorter than 0.7, and 0.7 along it otherwise.
    DragBy(Normalized(way) * std::min(glm::length(way), MostInAFrame));
}

}  // namespace Drive
