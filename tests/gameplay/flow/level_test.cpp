#include "gameplay/flow/level_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "engine/input/input.h"
#include "frontend/screens/hud/ui_button_start.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/locks/rope_base.h"
#include "startup/config/constants.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {

void LevelTest::EnterLevel(int level, std::string_view configuration, std::string_view prefs) {
    Boot(configuration, prefs);
    ReloadAt(level);
}

void LevelTest::ReloadAt(int level) {
    CurrentLevel::Set(level);
    ReloadScene();
}

void LevelTest::ReloadScene() {
    Use<Scenes>().Load(SceneIndex::Level);
    // The locks take a tenth of a second to show their values.
    RunSeconds(0.2f);
    // A room that cannot be read leaves no level, and the game gives up with its error: the test ends with it, rather
    // than looking for rooms that are not there.
    if (world.HasFailed())
        throw std::runtime_error(
            fmt::format("the level could not be built: {}", fmt::join(TakeLog(Log::Level::Error), "; ")));
}

void LevelTest::StartPlay() {
    UIButtonStart::Instance()->OnClicked();
    RunUntil([] { return MainCameraParent::Instance()->transform.LocalScale().x == 1; });
    RunFrames(2);
}

void LevelTest::Hold(Vec2 point, float seconds) {
    const Vec3 inWorld = Game().currentGameLevel->transform.TransformPoint({point, 0});
    Input::PressFinger(Camera::Main()->WorldToScreenPoint(inWorld));
    RunSeconds(seconds);
    Input::LiftFinger();
    RunFrames(2);
}

void LevelTest::ClearRoom() {
    const int room = Game().CurrentLevelIndex();
    RopeBase& lock = *Game().currentGameLevel->FirstLock();
    lock.UpdateValue(std::max(lock.value, 1));
    RunUntil([room] { return Game().CurrentLevelIndex() > room; });
    RunFrames(2);
    RunUntil([] { return !Game().InTransition(); });
}

std::vector<int> LevelTest::LockValues() {
    std::vector<int> values;
    for (const Level* room : Game().Rooms())
        values.push_back(room->object.GetInChildren<RopeBase>(Search::IncludeInactive)->value);
    return values;
}

std::vector<std::string> LevelTest::RoomNames() {
    std::vector<std::string> names;
    for (const Level* room : Game().Rooms()) names.push_back(room->object.name);
    return names;
}

}  // namespace Testing
