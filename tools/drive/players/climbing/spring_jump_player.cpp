/*
 * Steers a bounce by foreseeing its arc. Act picks the highest platform under the apex, works out
 * the time until the balloon comes down on it, cuts that into steps of 0.05 seconds and has
 * BestFirstMove weigh hazards, walls and a missed landing. It drags the first move of that way and
 * leaves the rest to the next act.
 */
#include "drive/players/climbing/spring_jump_player.h"

#include "drive/players/climbing/climb_survey.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "startup/config/constants.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr int StepFrames = 3;
constexpr float StepSeconds = StepFrames / 60.f;
constexpr float LaneWidth = 0.5f;
constexpr int Moves[] = {0, -1, 1};
constexpr float Sight = 14;
/// How high above a platform the middle of the balloon has to get, to land on it.
constexpr float Headroom = 0.55f;
constexpr float EdgeMargin = 0.3f;
constexpr float MissCost = 500;
constexpr float WidestX = 4.8f;

std::optional<Rect> HighestPlatform(Vec2 around, float below) {
    std::optional<Rect> highest;
    for (const Collider2D* platform : Physics2D::OverlapCircleAll(around, Sight, {LayerMask::Of(LayersInt::WALL)})) {
        const Rect bounds = platform->WorldBounds();
        if (bounds.max.y < below && (!highest || bounds.max.y > highest->max.y)) highest = bounds;
    }
    return highest;
}

}  // namespace

void SpringJumpPlayer::Act() {
    const Vec2 from = game->playerBalloon->Position();
    if (!Input::GetFinger().isDown) return Press(from + Vec2(0, 1));

    const float gravity = -MiniGameSpringJump::GravityScale * Physics2D::Gravity().y;
    const float rise = game->playerBalloon->body->Velocity().y;
    // A falling balloon gains no more height, so its own height is the limit then.
    const float apex = from.y + (rise > 0 ? rise * rise / (2 * gravity) - Headroom - 0.2f : 0);
    const std::optional<Rect> target = HighestPlatform(from, apex);
    if (!target) return;

    const float drop = from.y - Headroom - target->max.y;
    // The later root of the arc, where the balloon is on its way down. With a rise of 10, a
    // gravity of 20 and no drop it is (10 + 10) / 20 = 1 second, about 20 steps. The max keeps the
    // root real.
    const float flight = (rise + std::sqrt(std::max(rise * rise + 2 * gravity * drop, 0.f))) / gravity;
    const int steps = std::max(int(flight / StepSeconds), 1);
    const ClimbSurvey survey(*game);
    const int move = BestFirstMove(steps, Moves, [&](int step, int lane) {
        const float t = StepSeconds * float(step);
        const Vec2 point = from + Vec2(LaneWidth * float(lane), rise * t - gravity * t * t / 2);
        const float aside = std::abs(point.x - target->Center().x);
        // The landing counts in the last step alone. On a platform 2 wide, 1.2 aside misses by 1.2
        // + 0.3 - 1 = 0.5, which costs 250.
        const float miss = step == steps ? std::max(aside + EdgeMargin - target->Size().x / 2, 0.f) : 0;
        return survey.Danger(point, t) + MissCost * (miss + std::max(std::abs(point.x) - WidestX, 0.f)) + 0.01f * aside;
    });
    for (int i = 0; i < StepFrames; ++i) DragBy({LaneWidth * float(move) / StepFrames, 0});
}

}  // namespace Drive
