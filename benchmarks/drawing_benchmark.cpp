/*
 * Times the drawing of showcase scenes at several quality levels and render scales. Each run makes
 * a world of its own, applies the settings before the scene is built, lets it settle, and then
 * leaves the timing and the counters to `WholeGame::TimeDrawing`.
 */
#include <benchmark/benchmark.h>

#include "../tests/theme/showcase.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "whole_game.h"

using namespace Engine;

namespace {

enum Quality { Low, Medium, High };

/// Enough for the particles to spread and all glyphs to be made.
constexpr int SettlingFrames = 100;

/// One frame at 540 by 960.
void Draw(benchmark::State& state, void (*build)(Object&), Quality quality, float renderScale) {
    World world;
    Use<Graphics>().SetQualityLevel(quality);
    Screen::SetRenderScale(renderScale);
    Instantiate("Scene", nullptr, build);
    // A hundred frames of 1/100 s each, so exactly one second of game time passes.
    for (int frame = 0; frame < SettlingFrames; ++frame) world.RunFrame(1.f / SettlingFrames, true);
    WholeGame::TimeDrawing(state, world);
}

BENCHMARK_CAPTURE(Draw, FullRoom, Showcase::Room, High, 1)->Apply(WholeGame::PerDrawnFrame);
BENCHMARK_CAPTURE(Draw, FullRoomMediumQuality, Showcase::Room, Medium, 1)->Apply(WholeGame::PerDrawnFrame);
BENCHMARK_CAPTURE(Draw, FullRoomLowQuality, Showcase::Room, Low, 1)->Apply(WholeGame::PerDrawnFrame);
// Differs from the one above in the render scale alone, so the gap between them is what the scale
// saves.
BENCHMARK_CAPTURE(Draw, FullRoomLowQualityHalfScale, Showcase::Room, Low, 0.5f)->Apply(WholeGame::PerDrawnFrame);
BENCHMARK_CAPTURE(Draw, Popup, Showcase::LevelComplete, High, 1)->Apply(WholeGame::PerDrawnFrame);

}  // namespace
