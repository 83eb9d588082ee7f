/*
 * Adds granted moves to the counter in small timed steps, each with a pulse of the label.
 * GrantMoves opens the banner and leaves the adding to CountMovesIn, whose first step waits 1.5
 * seconds whatever the banner's speed.
 */
#include "gameplay/flow/moves/move_grant.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/layout_check.h"
#include "framework/ui/ui_frame.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/hud/texts/moves_added_popup.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FirstMoveDelay = 1.5f;
constexpr float MoveInterval = 0.05f;
constexpr float PulseSeconds = 0.1f;
constexpr float PulseScale = 2;
/// A larger grant comes several moves at a time.
constexpr int MostSteps = 100;

/// Swollen, the count reaches out of its pill over what lies near it: the counter declares it may, for as long as the
/// pulse lasts.
void Pulse(Label& count) {
    const Tween pulse = SUtil::SetAndDoScale(count.transform, PulseScale, 1, PulseSeconds);
    if (auto* swollen = count.object.Get<DeclaredOverlap>()) {
        swollen->SetEnabled(true);
        pulse.OnStop(*swollen, [swollen] { swollen->SetEnabled(false); });
    }
}

// Adds to the count as it stands when the step runs, so moves used between steps stay used.
void AddMoves(CanvasMove& moves, int count) {
    moves.SetNumberOfMove(SaturatingAdd(moves.NumberOfMove(), count));
    if (moves.textNumberOfMove) Pulse(*moves.textNumberOfMove);
}

}  // namespace

void GrantMoves(int count, float bannerSpeed, bool betweenRooms) {
    MovesAddedProperties banner;
    banner.movesCount = count;
    banner.speedFactor = bannerSpeed;
    banner.betweenRooms = betweenRooms;
    GameManager::Instance()->UIFrame().Open<MovesAddedPopup>(banner);
    CountMovesIn(count, FirstMoveDelay);
}

float CountMovesIn(int count, float delay) {
    CanvasMove& moves = *CanvasMove::Instance();
    const int steps = Clamp(count, 0, MostSteps);
    for (int step = 0; step < steps; ++step) {
        // The remainder goes to the first steps: 250 moves in 100 steps make 50 shares of 3, then
        // 50 of 2. A count of 0 or less gives no steps, so nothing is divided by zero.
        const int share = count / steps + (step < count % steps ? 1 : 0);
        const auto add = [&moves, share] { AddMoves(moves, share); };
        CallAfter(moves, delay + MoveInterval * float(step), add, TimeBase::Unscaled);
    }
    // For 3 moves after 1.5 seconds the last comes at 1.6 and its pulse ends at 1.7.
    return delay + MoveInterval * float(steps - 1) + PulseSeconds;
}

}  // namespace Gonflo
