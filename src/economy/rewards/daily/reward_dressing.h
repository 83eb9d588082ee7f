#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "frontend/forward.h"

/// What the screens that give something away have in common.
namespace Gonflo::RewardDressing {

/// Sparkles that fly out from the middle of `parent` at each `Play`.
Engine::UiParticles& AddBurst(Engine::Object& parent);
/// One burst of those sparkles from the middle of `parent`, which leaves by itself once it has played.
void PlayBurst(Engine::Object& parent);
/// The coin balance, where the top bar has it, for a screen that covers the bar.
void AddCoinCounter(Engine::Object& safeArea);

}  // namespace Gonflo::RewardDressing
