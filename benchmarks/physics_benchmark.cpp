/*
 * Compares a step of the engine's 2D physics with the same pile of circles in bare Box2D. Both
 * sides share the bin, the starting places and the step length, and both settle before they are
 * timed, so the difference is what the engine adds. Both report allocations too.
 */
#include <box2d/box2d.h>

#include "allocations.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

using namespace Engine;

namespace {

constexpr float StepSeconds = 1.f / 60;
// At 60 steps a second this is 15 seconds of simulated time.
constexpr int SettlingSteps = 900;
constexpr int CirclesInRow = 9;
constexpr float AngularDamping = 0.05f;

/// A ceiling and two walls.
const Rect Bin[] = {{{-6, 0}, {6, 1}}, {{-6, -50}, {-5, 0}}, {{5, -50}, {6, 0}}};

// Rows run down from the ceiling, and odd ones are shifted by 0.4. Circle 10 is in row 1, column
// 1: x = 1.05 - 4.4 + 0.4 = -2.95 and y = -0.6 - 1.05 = -1.65. With a radius of 0.5 the circles
// span -4.9 to 4.9, just inside the walls at -5 and 5.
Vec2 PlaceOf(int circle) {
    const int row = circle / CirclesInRow;
    return {float(circle % CirclesInRow) * 1.05f - 4.4f + float(row % 2) * 0.4f, -0.6f - float(row) * 1.05f};
}

void RestingCirclesInTheEngine(benchmark::State& state) {
    World world;
    for (const Rect& wall : Bin)
        Object::Create("Wall").Add<BoxCollider2D>(wall.Size()).transform.SetPosition2D(wall.Center());
    for (int i = 0; i < state.range(0); ++i)
        Object::Create("Circle").Add<CircleCollider2D>().object.Add<Rigidbody2D>().transform.SetPosition2D(PlaceOf(i));
    for (int i = 0; i < SettlingSteps; ++i) world.RunFrame(StepSeconds);
    RunCountingAllocations(state, [&] { world.RunFrame(StepSeconds); });
}

void RestingCirclesInBareBox2D(benchmark::State& state) {
    b2World world({0, Physics2D::DefaultGravity.y});
    // Circles at rest would otherwise fall asleep, and the steps would have next to nothing to
    // solve.
    world.SetAllowSleeping(false);
    const auto add = [&](b2BodyType type, Vec2 position, const b2Shape& shape) {
        b2BodyDef body;
        body.type = type;
        body.position = {position.x, position.y};
        body.angularDamping = AngularDamping;
        world.CreateBody(&body)->CreateFixture(&shape, 1)->SetFriction(PhysicsMaterial2D().friction);
    };
    for (const Rect& wall : Bin) {
        b2PolygonShape box;
        // Box2D takes half the width and half the height.
        box.SetAsBox(wall.Size().x / 2, wall.Size().y / 2);
        add(b2_staticBody, wall.Center(), box);
    }
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    for (int i = 0; i < state.range(0); ++i) add(b2_dynamicBody, PlaceOf(i), circle);

    // 8 velocity iterations and 3 position iterations.
    const auto step = [&] { world.Step(StepSeconds, 8, 3); };
    for (int i = 0; i < SettlingSteps; ++i) step();
    RunCountingAllocations(state, step);
}

BENCHMARK(RestingCirclesInTheEngine)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RestingCirclesInBareBox2D)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
