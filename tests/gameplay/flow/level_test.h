#pragma once

#include <string_view>
#include <vector>

#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/level.h"
#include "startup/game_test.h"

namespace Testing {

/// The whole game, taken straight into the level scene.
class LevelTest : public GameTest {
protected:
    /// Boots, and stops after the first frames of that level. Play has not started.
    void EnterLevel(int level, std::string_view configuration = "{}", std::string_view prefs = "{}");
    /// Builds the level scene anew from the present level, mode and configuration.
    void ReloadScene();
    void ReloadAt(int level);
    /// Starts play without a touch, and waits for the opening pan to end.
    void StartPlay();
    /// Keeps a finger on a point of the room in play, given in the room's space.
    void Hold(Engine::Vec2 point, float seconds);
    /// Pays the room's lock off and waits for the climb, or for the last lock to break.
    void ClearRoom();

    static Gonflo::GameManager& Game() { return *Gonflo::GameManager::Instance(); }
    static Gonflo::CanvasMove& Moves() { return *Gonflo::CanvasMove::Instance(); }
    static std::vector<int> LockValues();
    static std::vector<std::string> RoomNames();
};

}  // namespace Testing
