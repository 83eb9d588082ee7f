/*
 * Drives what the climbing games share: progress, winning by height, losing by a fall, and which
 * portions of the level are awake. Each fixed step of play runs the game's own Step, then either
 * wins, when the climber is above the base of the last portion, or wakes and puts to sleep
 * portions around the camera. After the win the fixed step only lets the climber drift up.
 * Climber, Steered and IsNeeded can be overridden by games in which the balloon is not what climbs
 * or is steered.
 */
#include "minigames/stacking/climbing_game.h"

#include "engine/physics/rigidbody_2d.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "frontend/screens/offers/pre_level_boosters.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_box.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/obstacles/path_object.h"
#include "minigames/base/wall_colors.h"
#include "minigames/stacking/climb_pieces.h"
#include "minigames/stacking/platform_fall.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// From the camera to the base of a portion.
constexpr float WakesWithin = 15;
constexpr float SleepsBelow = 30;
// Counted both up and down from the camera.
constexpr float ClearedWithin = 8;
constexpr float MovingSpeed = 0.1f;
constexpr float ShrunkPlayer = 0.1f;

/// Lets the level's destroyers take the boxes that were pushed or left behind.
void ReleaseBoxes(const Portion& portion, float climberHeight) {
    // Entries can be null and are skipped. A box that rests at or above the climber keeps its tag.
    for (EnemyBox* box : portion.enemyBoxes)
        if (box &&
            (glm::length(box->rigidbody2D->Velocity()) > MovingSpeed || box->transform.Position().y < climberHeight))
            box->object.tag = Tags::CAN_BE_DESTROYED;
}

// Switches hazards off rather than destroying them.
template <class Hazard>
void RemoveNear(const Portion& portion, float height) {
    for (Hazard* hazard : portion.object.GetAllInChildren<Hazard>())
        if (std::abs(hazard->transform.Position().y - height) < ClearedWithin) hazard->object.SetActive(false);
}

}  // namespace

void ClimbingGame::AddPlayer(Object& parent, Vec2 position, Color color) {
    playerBalloon = PlayerBalloon::Build(parent.AddChild("Player"), color);
    playerBalloon->transform.SetPosition2D(position);
    levelStart = position.y;
    AddProgressBar();
    pieceKinds.insert({{"blade", ClimbPieces::BuildBlade},
                       {"spikes", ClimbPieces::BuildSpikes},
                       {"finish", ClimbPieces::BuildFinish}});
}

// Goes by height alone. With a start at -5.5 and the last portion's base at 94.5, a balloon at
// 44.5 is halfway. Without portions the progress is 0.
float ClimbingGame::GetProgression() const {
    return portions.empty() ? 0 : InverseLerp(levelStart, portions.back()->Height(), playerBalloon->Position().y);
}

Transform& ClimbingGame::Rig() {
    return MainCameraParent::Instance()->transform;
}

// Takes a share of the gap that is left at each call, so repeated calls slow down towards the
// target: with 0.25, three quarters of the gap remains each time.
void ClimbingGame::MoveRig(Vec3 target, float share) {
    Rig().SetPosition(Lerp(Rig().Position(), target, share));
}

void ClimbingGame::Start() {
    if (auto* offer = FindInScene<PreLevelBoosters>()) offer->OnGameHasStarted(true);
    MiniGameLevel::Start();
    if (!deepensWalls) return;
    WallColors::Deepen();
    // A falling platform is built with a clear fill, so until this only its edge shows.
    for (PlatformFall* ghost : object.GetAllInChildren<PlatformFall>()) ghost->UpdateColor(WallColors::Ghost());
}

void ClimbingGame::OnStart() {
    StackGame::OnStart();
    UpdatePortions();
}

void ClimbingGame::FixedUpdate() {
    if (IsWon()) Climber().Translate(Axis::Up * (scrollSpeed * Time::FixedDelta()));
    if (!IsPlaying()) return;
    Step();
    if (!portions.empty() && Climber().Position().y > portions.back()->Height())
        DoSuccess();
    else
        UpdatePortions();
}

void ClimbingGame::UpdatePortions() {
    for (Portion* portion : portions) {
        // Only awake portions are looked through, and before the switch below, so a portion that
        // is about to sleep still gives up its boxes.
        if (portion->object.ActiveSelf()) ReleaseBoxes(*portion, Climber().Position().y);
        portion->object.SetActive(IsNeeded(*portion, Rig().Position().y));
    }
}

bool ClimbingGame::IsNeeded(const Portion& portion, float cameraHeight) const {
    const float above = portion.Height() - cameraHeight;
    // Waking and sleeping have separate limits, so a portion does not flicker at the edge. One
    // with its base at 0 wakes when the camera comes within 15 of it, then stays awake until the
    // camera is above 30. Being far above does not put an awake portion to sleep.
    return portion.object.ActiveSelf() ? above >= -SleepsBelow : std::abs(above) < WakesWithin;
}

bool ClimbingGame::LosesByFalling(float depth) {
    // With the camera at 10 and a depth of 8, the balloon loses below 2, but not at 2 itself.
    if (playerBalloon->Position().y >= Rig().Position().y - depth) return false;
    DoGameOver();
    SoundManager::PlayFX(SoundFX::BALLOON_DONE);
    return true;
}

void ClimbingGame::OnWon() {
    // A kinematic body is free of gravity, so it does not fall against the drift in FixedUpdate.
    Steered().Require<Rigidbody2D>().SetType(BodyType::Kinematic);
    ShrinkAway(Steered(), ShrunkPlayer);
}

void ClimbingGame::OnLost() {
    playerBalloon->Hide();
}

void ClimbingGame::ClearTheWay() const {
    RemoveBoxesInView();
    // Sleeping portions are included, so a platform dropped earlier is whole again when the
    // climber falls back to it.
    for (PlatformFall* ghost : object.GetAllInChildren<PlatformFall>(Search::IncludeInactive)) ghost->Show();
    for (const Portion* portion : portions) {
        if (!portion->object.ActiveSelf()) continue;
        RemoveNear<Saw>(*portion, Rig().Position().y);
        RemoveNear<Enemy>(*portion, Rig().Position().y);
    }
}

}  // namespace Gonflo
