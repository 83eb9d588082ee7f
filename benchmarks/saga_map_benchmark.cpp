/*
 * Times opening the saga map and drawing it, with the player at level 20 and at level 500, to show
 * whether the cost depends on progress. Both start from a fully booted game.
 */
#include "engine/ui/canvas/ui_system.h"
#include "frontend/sagamap/saga_map_element.h"
#include "startup/config/constants.h"
#include "whole_game.h"

using namespace Engine;
using namespace Gonflo;

namespace {

void OpenMap(benchmark::State& state) {
    World world;
    WholeGame::Boot(world, int(state.range(0)));
    WholeGame::TimeLoading(state, world, SceneIndex::ReworkedSagaMap);
}

/// The counters must not grow with the level.
void DrawMap(benchmark::State& state) {
    World world;
    WholeGame::Boot(world, int(state.range(0)));
    WholeGame::TimeDrawing(state, world);
    const auto isNode = [](const UiNode& node) { return node.rect->object.Get<SagaMapElement>() != nullptr; };
    // Counted once after the timed loop, so it adds nothing to the frame time.
    state.counters["nodes"] = double(std::ranges::count_if(Use<UiSystem>().Collect(), isNode));
}

BENCHMARK(OpenMap)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawMap)->Arg(20)->Arg(500)->Apply(WholeGame::PerDrawnFrame);

}  // namespace
