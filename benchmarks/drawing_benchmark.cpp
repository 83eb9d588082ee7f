#include <benchmark/benchmark.h>

#include "../tests/theme/showcase.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

using namespace Engine;

namespace {

enum Quality { Low, Medium, High };

/// Enough for the particles to spread and all glyphs to be made.
constexpr int SettlingFrames = 100;

/// One frame at 540 by 960, until its last pixel is drawn. The CPU time adds up all of the rasteriser's threads.
void Draw(benchmark::State& state, void (*build)(Object&), Quality quality, float renderScale) {
    World world;
    Graphics& graphics = Use<Graphics>();
    graphics.SetQualityLevel(quality);
    Screen::SetRenderScale(renderScale);
    Instantiate("Scene", nullptr, build);
    for (int frame = 0; frame < SettlingFrames; ++frame) world.RunFrame(1.f / SettlingFrames, true);
    graphics.Finish();

    for (auto _ : state) {
        world.Draw();
        graphics.Finish();
    }
    state.counters["calls"] = graphics.Stats().drawCalls;
    state.counters["triangles"] = graphics.Stats().triangles;
}

void PerFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_CAPTURE(Draw, FullRoom, Showcase::Room, High, 1)->Apply(PerFrame);
BENCHMARK_CAPTURE(Draw, FullRoomMediumQuality, Showcase::Room, Medium, 1)->Apply(PerFrame);
BENCHMARK_CAPTURE(Draw, FullRoomLowQuality, Showcase::Room, Low, 1)->Apply(PerFrame);
BENCHMARK_CAPTURE(Draw, FullRoomLowQualityHalfScale, Showcase::Room, Low, 0.5f)->Apply(PerFrame);
BENCHMARK_CAPTURE(Draw, Popup, Showcase::LevelComplete, High, 1)->Apply(PerFrame);

}  // namespace
