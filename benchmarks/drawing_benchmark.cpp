#include <benchmark/benchmark.h>

#include "../tests/theme/showcase.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

using namespace Engine;

namespace {

constexpr int SettlingFrames = 60;

/// One frame at 540 by 960, until its last pixel is drawn. The CPU time adds up all of the rasteriser's threads.
void Draw(benchmark::State& state, void (*build)(Object&), int quality, float renderScale) {
    World world;
    Graphics& graphics = Use<Graphics>();
    graphics.SetQualityLevel(quality);
    Screen::SetRenderScale(renderScale);
    Instantiate("Scene", nullptr, build);
    for (int frame = 0; frame < SettlingFrames; ++frame) world.RunFrame(1.f / SettlingFrames);
    graphics.Capture();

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

BENCHMARK_CAPTURE(Draw, FullRoom, Showcase::Room, 1, 1)->Apply(PerFrame);
BENCHMARK_CAPTURE(Draw, FullRoomLowQuality, Showcase::Room, 0, 1)->Apply(PerFrame);
BENCHMARK_CAPTURE(Draw, FullRoomLowQualityHalfScale, Showcase::Room, 0, 0.5f)->Apply(PerFrame);
BENCHMARK_CAPTURE(Draw, Popup, Showcase::LevelComplete, 1, 1)->Apply(PerFrame);

}  // namespace
