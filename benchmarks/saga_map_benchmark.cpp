#include <benchmark/benchmark.h>

#include "app/launch.h"
#include "engine/core/scenes.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas/ui_system.h"
#include "frontend/sagamap/saga_map_element.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/constants.h"

using namespace Engine;
using namespace Gonflo;

namespace {

constexpr float FrameSeconds = 1.f / 60;
/// Enough to boot, and for the map to have scrolled to the player's level.
constexpr int SettlingFrames = 240;

void BootToMap(World& world, int level) {
    CurrentLevel::Set(level);
    Assemble(Json::Parse(R"({"QuickWinsV2": {"AirplaneMode": false}})"));
    for (int frame = 0; frame < SettlingFrames; ++frame) world.RunFrame(FrameSeconds);
}

/// From the request to the end of the map's first frame, undrawn. It includes taking the previous map down.
void OpenMap(benchmark::State& state) {
    World world;
    BootToMap(world, int(state.range(0)));
    for (auto _ : state) {
        Use<Scenes>().Load(SceneIndex::ReworkedSagaMap);
        world.RunFrame(FrameSeconds);
        world.RunFrame(FrameSeconds);
    }
    state.counters["objects"] = world.ObjectCount();
}

/// The counters must not grow with the level.
void DrawMap(benchmark::State& state) {
    World world;
    BootToMap(world, int(state.range(0)));
    Graphics& graphics = Use<Graphics>();
    world.Draw();
    for (auto _ : state) {
        world.Draw();
        graphics.Finish();
    }
    const auto isNode = [](const UiNode& node) { return node.rect->object.Get<SagaMapElement>() != nullptr; };
    state.counters["nodes"] = double(std::ranges::count_if(Use<UiSystem>().Collect(), isNode));
    state.counters["calls"] = graphics.Stats().drawCalls;
    state.counters["triangles"] = graphics.Stats().triangles;
}

BENCHMARK(OpenMap)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawMap)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
