#include "engine/core/scenes.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/events/game_events.h"
#include "framework/utility/qz_resources.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/rooms/room_loader.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/level_manager.h"
#include "whole_game.h"

using namespace Engine;
using namespace Gonflo;

namespace {

/// It has the whole HUD, and is not a hard one.
constexpr int OrdinaryLevel = 12;
constexpr int Balloons = 20;
constexpr int BalloonsInRow = 5;
constexpr float BalloonScale = 1.5f;
/// The opening pan, and then the balloons' rise.
constexpr int SettlingFrames = 300;

Level& BuildFullRoom(Object& root) {
    Level& room = root.Add<Level>();
    RoomLoader::Furnish(room, Json::Parse(R"({"lock": {"kind": "rope", "value": 999, "fixed": true}, "pieces": [
        {"kind": "enemy", "at": [-3, -5]}, {"kind": "enemy", "at": [-1, -4]},
        {"kind": "enemy", "at": [1, -5]}, {"kind": "enemy", "at": [3, -4]}]})"));
    return room;
}

void ReleaseBalloon(Vec2 at) {
    BalloonManager& manager = *BalloonManager::Instance();
    Balloon& balloon = QZPoolManager::Instance().SpawnBalloon({at, 0}, BalloonScale);
    balloon.UpdateVolume(BalloonManager::GetBalloonValue(BalloonScale));
    balloon.body->SetGravityScale(1);
    balloon.body->SetMass(2 * BalloonScale);
    balloon.SetRope(manager.CurrentRope(), false);
    manager.AddBalloons({&balloon});
}

/// The first room of a level of four, in play, with twenty balloons under its rope and four enemies at them.
void EnterFullRoom(World& world) {
    WholeGame::Boot(world, OrdinaryLevel);
    QZResources::Register<Level>("full", BuildFullRoom);
    LevelManager::Instance().levelLists.front().levelsPath = {"full"};
    ABTestHandlerSO::Instance().CUSTOM_MAX_ENEMY_FIRST_PORTION = {-1};
    // Those that the balloons box in must stay.
    ABTestHandlerSO::Instance().enemyExplosionTimeCoef.enemyExplosionTimeCoefAndroid = 1e6f;
    Use<Scenes>().Load(SceneIndex::Level);
    WholeGame::RunFrames(world, SettlingFrames);

    Framework::Events().onClickedStartButton.Raise();
    for (int index = 0; index < Balloons; ++index)
        ReleaseBalloon(Vec2(index % BalloonsInRow - 2, 2 - index / BalloonsInRow) * 1.1f * BalloonScale +
                       Vec2(0, 0.5f));
    WholeGame::RunFrames(world, SettlingFrames);
}

void CountWhatIsLeft(benchmark::State& state) {
    state.counters["balloons"] = BalloonManager::Instance()->BallsCount();
    state.counters["enemies"] =
        double(GameManager::Instance()->currentGameLevel->object.GetAllInChildren<Enemy>().size());
}

/// The budget is 0.2 ms.
void RunFullRoom(benchmark::State& state) {
    World world;
    EnterFullRoom(world);
    for (auto _ : state) world.RunFrame(WholeGame::FrameSeconds);
    CountWhatIsLeft(state);
}

/// At 540 by 960 the budget is 150 draw calls, and 16 ms on a software rasteriser.
void DrawFullRoom(benchmark::State& state) {
    World world;
    EnterFullRoom(world);
    WholeGame::TimeDrawing(state, world);
    CountWhatIsLeft(state);
}

/// The budget is 50 ms.
void BuildLevel(benchmark::State& state) {
    World world;
    WholeGame::Boot(world, int(state.range(0)));
    WholeGame::TimeLoading(state, world, SceneIndex::Level);
}

BENCHMARK(RunFullRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFullRoom)->Apply(WholeGame::PerDrawnFrame);
BENCHMARK(BuildLevel)->Arg(2)->Arg(OrdinaryLevel)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
