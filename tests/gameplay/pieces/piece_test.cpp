/*
 * Builds the one-room level that the piece tests play in and gives them balloons and touches
 * placed in the room's own coordinates. `Play` goes through `Enter`, which boots the game and
 * swaps in the room, and the other helpers need the room that this leaves in play.
 */
#include "gameplay/pieces/piece_test.h"

#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "framework/utility/qz_resources.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/rooms/room_loader.h"
#include "startup/config/constants.h"
#include "startup/config/level_manager.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {

void PieceTest::Enter(std::string_view room, std::string_view configuration) {
    Boot(configuration);
    // Registered before the reload, which looks the level up by this path. The description is
    // parsed once, while the furnishing runs whenever the level is built, so reloading the scene
    // gives the same room afresh.
    QZResources::Register<Level>(LevelManager::Instance().GetLevelPath(1),
                                 [description = Json::Parse(room)](Object& root) -> Level& {
                                     Level& level = root.Add<Level>();
                                     RoomLoader::Furnish(level, description);
                                     return level;
                                 });
    ReloadAt(1);
}

void PieceTest::Play(std::string_view room, std::string_view configuration) {
    Enter(room, configuration);
    StartPlay();
    RunSeconds(0.2f);
}

const Collider2D* PieceTest::WallAt(Vec2 at) {
    return Physics2D::OverlapPoint(Vec2(Room().transform.TransformPoint({at, 0})),
                                   {.layers = LayerMask::Of(LayersInt::WALL)});
}

Vec2 PieceTest::InRoom(const Transform& transform) {
    return Vec2(Room().transform.InverseTransformPoint(transform.Position()));
}

// Stands in for inflating and releasing with the finger, so it spends no move. The balloon gets
// its value, size, upward pull and mass of twice its size, is tied to the current rope, and is
// handed to the manager last, so that it counts among the balloons in play.
Balloon& PieceTest::Float(Vec2 at, float scale, int value) {
    BalloonManager& manager = *BalloonManager::Instance();
    Balloon& balloon = QZPoolManager::Instance().SpawnBalloon(Room().transform.TransformPoint({at, 0}), scale);
    balloon.UpdateVolume(value);
    balloon.SaveRadius(BalloonManager::StartRadius, scale);
    balloon.body->SetGravityScale(1);
    balloon.body->SetMass(2 * scale);
    balloon.SetRope(manager.CurrentRope(), false);
    manager.AddBalloons({&balloon});
    return balloon;
}

void PieceTest::Press(Vec2 at) {
    Input::PressFinger(Camera::Main()->WorldToScreenPoint(Room().transform.TransformPoint({at, 0})));
}

}  // namespace Testing
