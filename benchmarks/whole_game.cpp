#include "whole_game.h"

#include "app/launch.h"
#include "engine/core/scenes.h"
#include "engine/render/graphics.h"
#include "gameplay/flow/score/current_level.h"

using namespace Engine;

namespace WholeGame {
namespace {

/// Enough to boot, and for the map to have scrolled to the player's level.
constexpr int BootFrames = 240;

}  // namespace

void RunFrames(World& world, int count) {
    for (int frame = 0; frame < count; ++frame) world.RunFrame(FrameSeconds);
}

void Boot(World& world, int level) {
    Gonflo::CurrentLevel::Set(level);
    Gonflo::Assemble(Json::Parse(R"({"QuickWinsV2": {"AirplaneMode": false}})"));
    RunFrames(world, BootFrames);
}

void TimeLoading(benchmark::State& state, World& world, int scene) {
    for (auto _ : state) {
        Use<Scenes>().Load(scene);
        RunFrames(world, 2);
    }
    state.counters["objects"] = world.ObjectCount();
}

void TimeDrawing(benchmark::State& state, World& world) {
    Graphics& graphics = Use<Graphics>();
    // The first frame makes the glyphs and the pictures.
    world.Draw();
    graphics.Finish();
    for (auto _ : state) {
        world.Draw();
        graphics.Finish();
    }
    state.counters["calls"] = graphics.Stats().drawCalls;
    state.counters["triangles"] = graphics.Stats().triangles;
}

void PerDrawnFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

}  // namespace WholeGame
