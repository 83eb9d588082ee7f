#pragma once

#include "startup/feature_switches.h"

/// The game's name over the sky, shown from launch until the first level or map.
namespace Gonflo::LoadingScreen {

LoadingScreensSwitch& Build(Engine::Object& root);
/// For an object that outlives scene loads: it stays through the router scene, and leaves with it.
void BuildLasting(Engine::Object& root);

}  // namespace Gonflo::LoadingScreen
