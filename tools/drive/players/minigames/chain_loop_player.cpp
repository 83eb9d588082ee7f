/*
 * Chooses a shot by playing out every whole degree of aim against a forecast of the chain. BestAim
 * lays out where the balls will be in each step, WorthOfShot flies the ball through those steps
 * with its bounces, and Worth scores the place where it would join. Act shoots only when a ball is
 * waiting and, during play, the chain has settled.
 */
#include "drive/players/minigames/chain_loop_player.h"

#include "gameplay/rooms/room_layout.h"
#include "minigames/chain_loop/balloon_chain_loop.h"
#include "minigames/chain_loop/chain_loop_portion.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr int AimFrames = 8;
constexpr int RestFrames = 12;
constexpr float FingerDistance = 3;
constexpr float StepSeconds = 1.f / 120;
constexpr int MostSteps = 150;
constexpr float WallX = RoomLayout::HalfWidth - BallChain::Diameter / 2;

/// Where the balls will be in each step of a shot's flight.
using Forecast = std::vector<std::vector<Vec2>>;

float DistanceAt(const BallChain& chain, int index, int step) {
    // The chain rolls on while the finger aims, so step 0 already lies eight fixed frames ahead.
    const float seconds = AimFrames * Time::FixedDelta() + float(step) * StepSeconds;
    return chain.links[index].distance + chain.ballSpeed * seconds;
}

/// What it is worth to put a ball of that colour in before `index`.
float Worth(const BallChain& chain, int index, int color) {
    const int count = int(chain.links.size());
    const auto colorAt = [&](int i) {
        return i >= 0 && i < count && chain.links[i].distance > 0 ? chain.links[i].colorID : -1;
    };
    // Widens to the run of that colour around the gap. A blue ball put in the middle of red, blue,
    // blue, red finds a run of two between twins and is worth 14; without the twins it would be
    // 10. Where it matches neither neighbour it costs 2, or 4 if it parts two of a colour.
    int first = index, end = index;
    while (colorAt(first - 1) == color) --first;
    while (colorAt(end) == color) ++end;

    const bool joinsTwins = colorAt(end) >= 0 && colorAt(first - 1) == colorAt(end);
    if (end - first >= 2) return joinsTwins ? 14 : 10;
    if (end - first == 1) return 4;
    return joinsTwins ? -4 : -2;
}

/// A miss is worth 0.
float WorthOfShot(const MiniGameChainLoop& game, const Forecast& forecast, Vec2 shot, float aim) {
    const BallChain& chain = game.Chain();
    Vec2 stride = DirectionAt(aim) * MiniGameChainLoop::PlayerBallSpeed * StepSeconds;
    for (int step = 0; step < MostSteps; ++step) {
        shot += stride;
        // Sets the direction by the side it is on instead of flipping it, so a ball still past the
        // wall a step later isn't turned outwards again.
        if (std::abs(shot.x) > WallX) stride.x = -Sign(shot.x) * std::abs(stride.x);
        for (int i = 0; i < int(forecast[step].size()); ++i) {
            if (SquaredLength(forecast[step][i] - shot) > BallChain::Diameter * BallChain::Diameter) continue;
            const bool behind = game.Portion().IsBehind(shot, DistanceAt(chain, i, step));
            // The deduction stays below 1 and the worths differ by at least 2, so an early hit
            // decides between equal ones only.
            return Worth(chain, behind ? i + 1 : i, game.WaitingBall()->colorID) - float(step) / MostSteps;
        }
    }
    // This ranks above a hit that matches nothing, so a useless ball is rather shot wide.
    return 0;
}

}  // namespace

float ChainLoopPlayer::BestAim(Vec2 launcher) const {
    const BallChain& chain = game->Chain();
    // Each step lists the balls from the first link on and stops at the first not yet on the path,
    // so an index here is also the index of the link.
    Forecast forecast(MostSteps);
    for (int step = 0; step < MostSteps; ++step)
        for (int i = 0; i < int(chain.links.size()) && DistanceAt(chain, i, step) > 0; ++i)
            forecast[step].push_back(game->Portion().PointAt(DistanceAt(chain, i, step)));

    constexpr float Lowest = MiniGameChainLoop::LowestAim;
    std::vector<float> worths;
    for (float aim = Lowest; aim <= 180 - Lowest; ++aim) worths.push_back(WorthOfShot(*game, forecast, launcher, aim));

    // An aim counts with its neighbours, to allow for a shaky hand.
    const auto around = [&](int i) { return worths[i - 1] + worths[i] + worths[i + 1]; };
    // The ends are left out because they lack a neighbour. A lone 10 between misses sums to 10 and
    // loses to three 4s in a row, which make 12.
    int best = 1;
    for (int i = 2; i + 1 < int(worths.size()); ++i)
        if (around(i) > around(best)) best = i;
    return Lowest + float(best);
}

void ChainLoopPlayer::Act() {
    // A hasty shot would forfeit the move back.
    if (!game->WaitingBall() || (game->IsPlaying() && !game->IsSettled())) return;
    const Vec2 launcher = game->Portion().playerBallPos->transform.Position2D();
    Press(launcher + DirectionAt(BestAim(launcher)) * FingerDistance);
    // DistanceAt counts on this hold, so both have to change together.
    Wait(AimFrames - 1);
    Lift();
    Wait(RestFrames);
}

}  // namespace Drive
