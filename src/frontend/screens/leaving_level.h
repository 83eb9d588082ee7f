#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

/// The steps of giving up a level in play, which the home button and the back button share.
namespace Gonflo::LeavingLevel {

/// Calls `leave` after the interstitial, or at once when there is none.
void AfterInterstitial(const Engine::Tracked& owner, std::function<void()> leave);
/// Reports the press, tells the level that it is about to go, and saves.
void Begin(std::string analyticsEvent);
/// Reports the level as quit and stops all that still moves. The caller loads the next scene.
void Finish();

}  // namespace Gonflo::LeavingLevel
