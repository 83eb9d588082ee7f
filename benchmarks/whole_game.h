#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/world.h"

/// What the benchmarks of the assembled game share.
namespace WholeGame {

inline constexpr float FrameSeconds = 1.f / 60;

void RunFrames(Engine::World& world, int count);
/// Starts the game at that level, and runs it until its first scene is at rest.
void Boot(Engine::World& world, int level);
/// Times a scene from its request to the end of its first frame, undrawn. That includes taking the last one down.
void TimeLoading(benchmark::State& state, Engine::World& world, int scene);
/// Times a frame until its last pixel is drawn, and counts its draw calls and triangles.
void TimeDrawing(benchmark::State& state, Engine::World& world);
/// For `Apply`. The CPU time adds up all of the rasteriser's threads.
void PerDrawnFrame(benchmark::internal::Benchmark* benchmark);

}  // namespace WholeGame
