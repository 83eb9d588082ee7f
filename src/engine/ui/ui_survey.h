#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

/// The UI as a player meets it now, for tools and tests. Nothing needs to have been drawn.
namespace Engine::UiSurvey {

struct Target {
    Ref<Object> object;
    std::string name;
    /// The first text that can be seen on it.
    std::string text;
    /// A screen point, from the bottom left, at which a finger reaches it.
    Vec2 point;
};

/// Without markup, back to front. A text that is clipped away, off the screen or faded out is left out.
std::vector<std::string> VisibleTexts();
/// The interactable buttons, toggles, sliders and input fields that nothing covers, in drawing order.
std::vector<Target> ReachableControls();

}  // namespace Engine::UiSurvey
