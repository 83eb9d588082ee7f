#include "gameplay/flow/moves/move_grant.h"

#include "engine/ui/graphics/label.h"
#include "framework/ui/ui_frame.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/hud/moves_added_popup.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FirstMoveDelay = 1.5f;
constexpr float MoveInterval = 0.05f;

void AddOneMove(CanvasMove& moves) {
    moves.SetNumberOfMove(moves.NumberOfMove() + 1);
    if (moves.textNumberOfMove) SUtil::SetAndDoScale(moves.textNumberOfMove->transform, 2, 1, 0.1f);
}

}  // namespace

void GrantMoves(int count, float bannerSpeed) {
    MovesAddedProperties banner;
    banner.movesCount = count;
    banner.speedFactor = bannerSpeed;
    GameManager::Instance()->UIFrame().Open<MovesAddedPopup>(banner);

    CanvasMove& moves = *CanvasMove::Instance();
    for (int i = 0; i < count; ++i)
        CallAfter(
            moves, FirstMoveDelay + MoveInterval * float(i), [&moves] { AddOneMove(moves); }, TimeBase::Unscaled);
}

}  // namespace Gonflo
