/*
 * Derives the game's screen from the window size held in State: the full height, and at most three
 * quarters of that in width, centred between bars. Width, Size, Aspect and AreaInWindow are worked
 * out at each call, so SetWindowSize is all that a resize needs.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Engine::Screen {
namespace {

constexpr float WidestAspect = 3.f / 4;
constexpr float MinRenderScale = 0.25f;

struct State {
    int windowWidth = DefaultWidth;
    int height = DefaultHeight;
    float bottomInset = 0;
    float topInset = 0;
    float renderScale = 1;
};

}  // namespace

int Width() {
    // A 1920x1080 window gives 810; one a single pixel high still gives 1, not 0.
    return std::clamp(int(Height() * WidestAspect), 1, Use<State>().windowWidth);
}
int Height() {
    return Use<State>().height;
}
Vec2 Size() {
    return Vec2(Width(), Height());
}
float Aspect() {
    return float(Width()) / Height();
}

Rect SafeArea() {
    const State& state = Use<State>();
    return {{0, state.bottomInset}, Size() - Vec2(0, state.topInset)};
}

float RenderScale() {
    return Use<State>().renderScale;
}

void SetRenderScale(float scale) {
    // NaN fails the comparison and so becomes the least scale.
    Use<State>().renderScale = scale > MinRenderScale ? std::min(scale, 1.f) : MinRenderScale;
}

void SetWindowSize(int width, int height) {
    State& state = Use<State>();
    state.windowWidth = std::max(width, 1);
    state.height = std::max(height, 1);
}

void SetSafeInsets(float bottom, float top) {
    State& state = Use<State>();
    state.bottomInset = bottom;
    state.topInset = top;
}

Rect AreaInWindow() {
    // Integer division keeps the corner on a whole pixel.
    const Vec2 corner((Use<State>().windowWidth - Width()) / 2, 0);
    return {corner, corner + Size()};
}

}  // namespace Engine::Screen
