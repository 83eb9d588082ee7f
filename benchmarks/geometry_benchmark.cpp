/*
 * Times two kinds of geometry work: building a wall from its outline, once for each form, and
 * looking up points on a circle by distance. The lookups also report their allocations.
 */
#include "allocations.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/extrusion/outline_authoring.h"

using namespace Engine;
using namespace Gonflo;

namespace {

void BuildWall(benchmark::State& state, const char* form) {
    World world;
    Json piece = Json::Parse(
        R"({"outline": [[-4.5, 0.5, "corner"], [-2, 0.9], [0, 0.2], [-1.5, -0.6], [-4.5, -1.5, "corner"]]})");
    piece.Set("form", form);
    for (auto _ : state) {
        Object& wall = Object::Create("Wall");
        OutlineAuthoring::Read(wall, piece);
        world.RunFrame(1.f / 60);
        // Part of the timed loop, so that walls do not pile up and slow the later iterations.
        wall.Destroy();
    }
}

void QueryByArcLength(benchmark::State& state) {
    World world;
    BezierCurve& circle = CurveAuthoring::AddCircle(Object::Create("Circle"), 4);
    circle.Init();
    float distance = 0;
    RunCountingAllocations(state, [&] {
        // Moves on by 1.37 and wraps at the curve's length, so the lookups spread around the
        // circle instead of repeating one point.
        distance = Repeat(distance + 1.37f, circle.totalCurveLength);
        benchmark::DoNotOptimize(circle.GetBezierPointFastLerpAt(distance, true));
        benchmark::DoNotOptimize(circle.GetBezierPointAt(distance));
    });
}

BENCHMARK_CAPTURE(BuildWall, extruded, "extruded")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildWall, inflated, "inflated")->Unit(benchmark::kMillisecond);
BENCHMARK(QueryByArcLength);

}  // namespace
