/*
 * Describes the level in play and the main camera as JSON for a script to read. DescribeLevel
 * starts from the game manager and gathers the rooms' locks and the balloons from it and its
 * neighbours. Balloon places are given in whole pixels from the top left, the same measure that
 * the finger commands take.
 */
#include "drive/level_state.h"

#include "drive/driver.h"
#include "engine/render/camera.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/locks/rope_base.h"
#include "startup/config/global_variables.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

// The order of the tests matters: a finished game is told as won or lost even while a transition
// runs, and a success outranks a game over.
const char* PhaseOf(const GameManager& game) {
    if (game.isSuccess) return "won";
    if (game.isGameOver) return "lost";
    if (game.InTransition() || game.isLastLevelPortion) return "climbing";
    return game.GameHasStarted() ? "playing" : "waiting";
}

/// A win counts the level before the scene is left.
int NumberOf(const GameManager& game) {
    // With level 7 just won, the loaded level is already 8, so 1 is taken off and 7 is told. A
    // forced level is told as loaded.
    const bool isCounted = game.isSuccess && !game.GameHasStarted() && !ForcedLevel::IsSet();
    return GameManager::GetLoadedLevel() - (isCounted ? 1 : 0);
}

Json Locks(const GameManager& game) {
    Json values = Json::Array();
    for (const Level* room : game.Rooms()) {
        // A broken lock is deactivated once it has fallen, and a room without one is closed by the end room's.
        const RopeBase* lock = room->object.GetInChildren<RopeBase>(Search::IncludeInactive);
        // Each room gives one number, so that the list lines up with the rooms. A lock found under
        // a LevelEnd belongs to the end room and counts as 0 here, as does a missing one or a
        // value below zero.
        const bool isItsOwn = lock && !lock->object.GetInParents<LevelEnd>();
        values.Push(isItsOwn ? std::max(lock->value, 0) : 0);
    }
    return values;
}

Json Balloons() {
    Json list = Json::Array();
    const Camera& camera = *Camera::Main();
    for (const Balloon* balloon : BalloonManager::Instance()->GetBalloons()) {
        const Vec3 center = balloon->transform.Position();
        const Vec2 point = camera.WorldToScreenPoint(center);
        // The width on screen is found by projecting a second point, one balloon's scale to the
        // right of the center. If the two land at x 200 and 260, the diameter is 60.
        const Vec2 across = camera.WorldToScreenPoint(center + Axis::Right * balloon->Scale());
        list.Push(Json::Object({{"value", balloon->balloonValue},
                                {"x", RoundToInt(point.x)},
                                {"y", RoundToInt(FlipY(point).y)},
                                {"diameter", RoundToInt(across.x - point.x)}}));
    }
    return list;
}

}  // namespace

Json DescribeCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Vec3 position = camera->transform.Position();
    // The view is measured at the camera's distance from the plane z = 0: a camera at z -10 tells
    // the height seen 10 units away.
    const Vec2 seen = camera->SizeAt(std::abs(position.z));
    return Json::Object({{"x", position.x}, {"y", position.y}, {"height", seen.y}});
}

Json DescribeLevel() {
    const GameManager* game = GameManager::Instance();
    // Without a game manager the answer is null, and none of the level's other objects is touched.
    if (!game) return nullptr;
    return Json::Object({
        {"number", NumberOf(*game)},
        {"mode", int(GlobalVariables::Instance().gameMode)},
        {"phase", PhaseOf(*game)},
        {"room", game->GetCurrentLevelIndex()},
        {"rooms", game->GetRoomsCount()},
        {"moves", CanvasMove::Instance()->NumberOfMove()},
        {"locks", Locks(*game)},
        {"balloons", Balloons()},
    });
}

}  // namespace Drive
