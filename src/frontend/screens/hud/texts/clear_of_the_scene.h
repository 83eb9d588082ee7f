#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/math.h"
#include "frontend/forward.h"

namespace Gonflo {
class Balloon;
}

namespace Gonflo::ClearOfTheScene {

/// The box of something that a balloon carries, reaching along the way that the balloon takes within `seconds`.
Engine::Bounds AlongItsWay(Engine::Bounds bounds, const Balloon& balloon, float seconds);

/// What the cameras show, as boxes on the screen in pixels: with `texts` the words and numbers, a balloon's reaching
/// along the way that its balloon takes within `seconds`; with `faces` the pieces that the room holds up to be seen,
/// as its padlocks and its chest.
std::vector<Engine::Rect> Taken(bool texts, bool faces, float seconds);

/// Where the enemies in play lie on the screen, in pixels, each reaching as far as it can go within `seconds`,
/// whichever way it bounces.
std::vector<Engine::Rect> Enemies(float seconds = 0);

/// Where the pieces that the room holds up to everything over it lie on the screen as they show, in pixels: its
/// padlocks, its chest and its enemies, each as a whole, and none that a veil keeps hidden.
std::vector<Engine::Rect> ShownFaces();
/// The same but for what moves among them, as its enemies.
std::vector<Engine::Rect> StillFaces();

/// The screen height, in pixels from the bottom, of that height in the room in play, in the room's own space; none
/// outside a room.
std::optional<float> RoomOnScreen(float y);
/// That of the foot of the room's frame, under its floor.
std::optional<float> RoomFootOnScreen();

/// Of the heights from the middle of `rect`, in its own units, the first at which a box of that size, its middle
/// there, lies on the screen and over none of `taken`; none where each lies over some.
std::optional<float> FirstClearHeight(const Engine::RectTransform& rect, std::span<const float> heights,
                                      Engine::Vec2 size, std::span<const Engine::Rect> taken);

}  // namespace Gonflo::ClearOfTheScene
