#pragma once

#include "engine/core/math/math.h"

/// The part of the window that the game fills, in pixels from its bottom left. A window wider than 3:4 has bars at its
/// sides, which are no part of the screen.
namespace Engine::Screen {

inline constexpr int DefaultWidth = 540;
inline constexpr int DefaultHeight = 960;

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();
/// What no notch or system bar covers.
Rect SafeArea();

/// The share of the screen's pixels, along each side, that frames are drawn with. No position or size depends on it.
float RenderScale();
/// Clamped to between a quarter and 1.
void SetRenderScale(float scale);

/// For whoever plays the window's part.
void SetWindowSize(int width, int height);
void SetSafeInsets(float bottom, float top);
/// Where the screen lies in the window.
Rect AreaInWindow();

}  // namespace Engine::Screen
