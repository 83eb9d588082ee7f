#pragma once

#include <functional>

#include "engine/core/object.h"

namespace Gonflo {

class GenericBoosterConfig;

/// The lines of the debug panel.
namespace Cheats {

struct Action {
    const char* name;
    const char* text;
    std::function<void()> run;
};

/// Dresses a line with a label, which is written again after each action, and a button for each action.
void Line(Engine::Object& line, std::function<std::string()> label, std::initializer_list<Action> actions);

void LevelCheatHandler(Engine::Object& line);
void CoinsCheatHandler(Engine::Object& line);
void BoostersCheatHandler(Engine::Object& line, GenericBoosterConfig& booster);
void DailyCheatsHandler(Engine::Object& line);
void MinigamesCheatHandler(Engine::Object& line);
void SkinsCheatHandler(Engine::Object& line);
void ReloadCheat(Engine::Object& line);
/// Saves the screen in the data folder, named for the scene.
void ScreenshotCheat(Engine::Object& line);
/// Logs the level scene's wake, start, enable, disable and destruction from now on.
void TraceLevelCheat(Engine::Object& line);

}  // namespace Cheats
}  // namespace Gonflo
