#include "drive/players/climbing/zig_zag_player.h"

#include "drive/players/climbing/climb_survey.h"
#include "engine/physics/rigidbody_2d.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

/// It taps at most once in this many frames, in which the balloon covers a stride at full speed.
constexpr int StepFrames = 8;
constexpr Vec2 Stride = MiniGameZigZag::FullSpeed * (StepFrames / 60.f);
constexpr int StepsAhead = 9;
constexpr float WidestX = MiniGameZigZag::HalfWidth - 0.5f;
constexpr float WallCost = 500;

}  // namespace

void ZigZagPlayer::Act() {
    const Vec2 from = game->playerBalloon->Position();
    const float speed = std::max(game->playerBalloon->body->Velocity().y, MiniGameZigZag::FullSpeed.y / 2);
    const int heading = game->IsMovingRight() ? 1 : -1;
    const int moves[] = {heading, -heading};
    const ClimbSurvey survey(*game);
    const int move = BestFirstMove(StepsAhead, moves, [&](int step, int lane) {
        const Vec2 point = from + Stride * Vec2(lane, step);
        const float t = (point.y - from.y) / speed;
        // A stride is long enough to pass over a thin hazard.
        const Vec2 half(0, Stride.y / 3);
        return survey.Danger(point - half, t) + survey.Danger(point + half, t) +
               WallCost * std::max(std::abs(point.x) - WidestX, 0.f);
    });
    if (move == heading && game->IsPlaying()) return Wait(2);
    Press(from);
    Lift();
    Wait(StepFrames - 2);
}

}  // namespace Drive
