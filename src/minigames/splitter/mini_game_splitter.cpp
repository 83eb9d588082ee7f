/*
 * Runs the game in which numbered balloons bounce over a cannon and split when they are shot down.
 * `targets` holds the balloons still to be cleared: `AddTarget` enters them, a pop or a hazard
 * takes them out, and the level is won when none is left. Balloons are spawned frozen in `Start`
 * and thrown in `OnStart`. From then on `FixedUpdate` moves the cannon, drops lost balloons, keeps
 * the others bouncing and fires, in that order. A loss freezes everything, and `OnRevived` sets
 * the balloons going again.
 */
#include "minigames/splitter/mini_game_splitter.h"

#include <bit>

#include "engine/input/gestures.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "frontend/screens/offers/pre_level_boosters.h"
#include "gameplay/balloons/balloon_destroyer.h"
#include "gameplay/balloons/effects/pop_effects.h"
#include "gameplay/enemies/enemy_box.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/base/portion.h"
#include "minigames/base/spawn_balloons.h"
#include "minigames/base/wall_colors.h"
#include "minigames/splitter/cannon_ball_splitter.h"
#include "minigames/splitter/player_cannon.h"
#include "minigames/stacking/drag_marker.h"
#include "startup/config/juiciness.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// By size step, which is also a balloon's colour: the number of times that its value can be halved.
constexpr std::array Scales{0.8f, 1.05f, 1.35f, 1.7f, 2.1f, 2.5f, 2.8f, 3.1f, 3.4f};
// In units of speed. Colour 0 leaves the floor at 6 and colour 8 at 14.
constexpr float LeastBounceForce = 6;
constexpr float SplitThrowShare = 0.25f;
constexpr Vec3 ChildScale{1, 1, 0.25f};
constexpr float FireTempo = 0.15f;
constexpr float EffectVolume = 0.25f;
constexpr float SplatAlpha = 0.75f;

/// The foot is slimmer than its balloon, to keep clear of the side walls, and reaches a little below it.
constexpr float FootInset = 0.2f;
// The foot starts 0.2 inside the balloon's edge and goes down 0.25, so it ends 0.05 below it. The
// smallest balloon, of scale 0.8, still has a foot of radius 0.2; an inset of 0.4 would leave it
// none.
constexpr float FootReach = 0.25f;

/// Far more than shows, because the largest balloons bounce over the room and a revive lifts them higher still.
constexpr float WallHeight = 120;
/// Its lower edge is the top of the room's frame: a ball that has missed leaves the picture there, and does not fly
/// on into the sky.
constexpr Vec2 DestroyerSize{30, 2};
constexpr Vec2 DestroyerAt{0, RoomLayout::Height / 2 + DestroyerSize.y / 2};

/// At a loss, the balloons this near the cannon are lifted over whatever is above them.
constexpr Vec2 DangerZone{2, 3};
constexpr float LiftCastHeight = 50;
constexpr float LiftClearance = 4;

int SizeStep(int value) {
    // The logarithm to base 2, rounded down: 1 gives 0, 2 and 3 give 1, and 40 gives 5. The value
    // must be positive, as 0 would give -1, which is no index into `Scales`.
    return int(std::bit_width(unsigned(value))) - 1;
}

void Squash(Balloon& balloon) {
    if (IsJuicy()) balloon.bounce->Play(BalloonClips::SpawnBounce);
}

void Splatter(const Balloon& balloon) {
    PopEffects::Splatter(balloon.transform.Position2D(), balloon.Scale(),
                         balloon.renderers.front()->MaterialColor().WithAlpha(SplatAlpha));
}

void Throw(Balloon& balloon, Vec2 velocity) {
    balloon.body->SetType(BodyType::Dynamic);
    balloon.body->SetGravityScale(MiniGameSplitter::GravityScale);
    balloon.body->SetVelocity(velocity);
}

void Freeze(Balloon& balloon) {
    balloon.body->SetType(BodyType::Kinematic);
    balloon.body->Stop();
}

void KeepBouncing(Balloon& balloon) {
    Vec2 velocity = balloon.body->Velocity();
    // Only the direction is kept from the physics; the sideways speed is set afresh in each step,
    // so collisions cannot slow a balloon down.
    velocity.x = Sign(velocity.x) * MiniGameSplitter::SpeedX;
    // Just after a bounce the foot still reaches the floor. The weakest bounce is 6, above the
    // limit of 3, so a balloon that has been sent off is not bounced again, with its sound, in the
    // next step.
    const bool isOffTheFloor = velocity.y > LeastBounceForce / 2;
    if (!isOffTheFloor && Physics2D::CircleCast(balloon.body->Position(), balloon.Scale() / 2 - FootInset, {0, -1},
                                                FootReach, {LayerMask::Of(LayersInt::WALL)})) {
        velocity.y = MiniGameSplitter::BounceForce(balloon.colorID);
        SoundManager::PlayFX(SoundFX::SOUND_JUMP, balloon.transform.Position(), balloon.Scale() / 3 * EffectVolume);
        Squash(balloon);
    }
    balloon.body->SetVelocity(velocity);
}

/// It shrinks away, and grows back out of harm's way.
Routine MoveBalloonAfterCollision(Balloon* balloon, Vec2 newPos) {
    // Read before the shrinking starts, or the balloon would grow back to 0.1. Unscaled tweens let
    // the move go on while game time is slowed or stopped.
    const float scale = balloon->Scale();
    co_await Finished(Tweens::Scale(balloon->transform, 0.1f, 0.25f).SetEase(Ease::Linear).Unscaled());
    balloon->transform.SetPosition2D(newPos);
    Tweens::Scale(balloon->transform, scale, 1).SetEase(Ease::OutElastic).SetDelay(0.5f).Unscaled();
}

void Lift(Balloon& balloon) {
    const Vec2 position = balloon.transform.Position2D();
    // Slimmer, or a balloon that leans on a side wall would stop the cast where it starts.
    const auto hit = Physics2D::CircleCast(position + Vec2(0, LiftCastHeight), balloon.Scale() / 2 - FootInset, {0, -1},
                                           2 * LiftCastHeight,
                                           {LayerMask::Of({LayersInt::BALLOON, LayersInt::WALL, LayersInt::BOX})});
    if (hit) balloon.StartRoutine(MoveBalloonAfterCollision(&balloon, hit->centroid + Vec2(0, LiftClearance)));
}

}  // namespace

float MiniGameSplitter::BounceForce(int colorId) {
    return LeastBounceForce + float(colorId);
}

void MiniGameSplitter::Build() {
    Info().content.AllowOnly({"boards"});
    const Json& board = ChooseBoard();
    board.AllowOnly({"balloons", "pieces"});

    bubbleInfoPosition = {-1.8f, -3.2f};
    AddShell({.touchArea = false});
    PrepareWalls();
    // Here a box only gets in the way: on the enemies' layer it would pop the balloons.
    for (EnemyBox* box : AddPieces(object, board).enemyBoxes) box->object.SetLayerRecursively(LayersInt::BOX);
    playerCannon = PlayerCannon::Build(object.AddChild("Cannon"), *this);
    fakeCannon = object.AddChild("CannonMarker").Add<DragMarker>();
    // The marker starts on the cannon, so there is no distance to chase until a finger drags it.
    fakeCannon->transform.SetLocalPosition2D(playerCannon->transform.LocalPosition());

    Object& exit = object.AddChild("CannonBallDestroyer");
    exit.transform.SetLocalPosition2D(DestroyerAt);
    // Limited to the shots, so that balloons which bounce this high are left alone.
    BalloonDestroyer::Build(exit, DestroyerSize).layerMask = LayerMask::Of(LayersInt::BALL);

    balloonSpawner = object.Add<SpawnBalloons>();
    balloonSpawner->paintsByColorId = true;
    for (const Json& entry : board["balloons"].Items()) {
        entry.AllowOnly({"value", "at"});
        const int value = Pieces::Positive<int>(entry, "value");
        // There are nine scales, so 511, of step 8, is the largest value allowed and 512 is
        // refused. `AddTarget` relies on this when it indexes `Scales`.
        if (SizeStep(value) >= int(Scales.size())) entry["value"].Fail("is too large");
        balloonSpawner->balloonInfos.push_back({.position = Vec3(entry["at"].As<Vec2>(), 0), .value = value});
    }
}

// The side walls turn the balloons round; the floor's bounce is given by `KeepBouncing`.
void MiniGameSplitter::PrepareWalls() {
    for (BoxCollider2D* wall : shell->object.GetAllInChildren<BoxCollider2D>()) {
        // The shape tells a side wall from the floor, so it is tested before the sizes change.
        const bool isSide = wall->Size().y > wall->Size().x;
        wall->SetMaterial({.friction = 0, .bounciness = isSide ? 1.f : 0.f});
        if (isSide) wall->SetSize({wall->Size().x, WallHeight});
    }
}

void MiniGameSplitter::Start() {
    if (auto* offer = FindInScene<PreLevelBoosters>()) offer->OnGameHasStarted(true);
    MiniGameLevel::Start();
    WallColors::Deepen();
    for (const BalloonInfo& entry : balloonSpawner->balloonInfos) Freeze(AddTarget(entry.position, entry.value));
}

Balloon& MiniGameSplitter::AddTarget(Vec3 position, int value) {
    // One step picks both the scale and the colour, and through the colour the height of the
    // bounce.
    const int step = SizeStep(value);
    Balloon& balloon = balloonSpawner->SpawnBalloon({position, Scales[step], value, step});
    balloon.SetChildScale(ChildScale);
    targets.push_back({&balloon, value});
    return balloon;
}

void MiniGameSplitter::OnStart() {
    playerCannon->SetFree(true);
    // Balloons pass through one another; the two halves of a split even start at the same point.
    Physics2D::SetLayersCollide(LayersInt::BALLOON, LayersInt::BALLOON, false);
    for (const Target& target : targets) Throw(*target.balloon, {Random::Shared().Range(0, 2) ? -SpeedX : SpeedX, 0});
}

void MiniGameSplitter::OnFingerDown(const Gesture& gesture) {
    firing = true;
    // The marker moves by as much as the finger does, turned from pixels into world units, so the
    // cannon does not leap to where the finger lands.
    fakeCannon->Drag(gesture.deltaPosition / PixelsPerUnit());
}

void MiniGameSplitter::FixedUpdate() {
    if (!IsPlaying()) return;
    playerCannon->Chase(*fakeCannon);
    playerCannon->Recover(*fakeCannon);
    playerCannon->MoveWheels();
    // A board's hazard can pop one, too.
    if (std::erase_if(targets, [](const Target& target) { return !target.balloon; }) > 0 && targets.empty())
        return DoSuccess();
    // This follows the removal above, because it reaches through each handle and an emptied one
    // points at nothing.
    for (const Target& target : targets) KeepBouncing(*target.balloon);
    if (!firing || Time::SinceSceneLoad() < nextShotTime) return;
    playerCannon->SpawnBullet();
    // Counted from now and not from the time that was due, so a late shot is not made up for by a
    // quick one.
    nextShotTime = Time::SinceSceneLoad() + FireTempo;
}

void MiniGameSplitter::OnBulletCollision(Balloon& balloon) {
    const auto hit = std::ranges::find(targets, &balloon, [](const Target& target) { return target.balloon.Get(); });
    // A balloon that has already been popped is no longer listed, and further hits on it count for
    // nothing.
    if (hit == targets.end()) return;

    balloon.UpdateVolume(balloon.balloonValue - 1);
    if (balloon.balloonValue > 0) {
        Squash(balloon);
        HapticHelper::LightImpact();
        SoundManager::PlayFX(SoundFX::SOUND_TAC, balloon.transform.Position(), EffectVolume);
        return;
    }

    // A copy, because the erasure ends the entry's life and `Split` adds to the same vector, which
    // may move its contents.
    const Target popped = *hit;
    targets.erase(hit);
    HapticHelper::MediumImpact();
    Splatter(balloon);
    // The halves join `targets` before the test for an empty list below, or popping the last
    // balloon would win too early. A balloon of 1 has no half to give.
    if (popped.startValue > 1) Split(popped);
    Freeze(balloon);
    balloon.Explode(true);
    if (targets.empty()) DoSuccess();
}

void MiniGameSplitter::Split(const Target& target) {
    for (const float speed : {-SpeedX, SpeedX}) {
        // Halves are whole numbers: a 5 gives two of 2, and each of those two of 1. Clearing a 5
        // thus takes 5 + 2 * 2 + 4 * 1 = 13 hits.
        Balloon& half = AddTarget(target.balloon->transform.Position(), target.startValue / 2);
        Throw(half, {speed, BounceForce(Random::Shared().Range(0, int(Scales.size()))) * SplitThrowShare});
    }
}

void MiniGameSplitter::DoSplitterGameOver(Balloon& balloon) {
    // Several balloons may touch the cannon at once, and those that come after play has ended
    // change nothing.
    if (!IsPlaying()) return;
    DoGameOver();
    // A finger still held down at the loss does not go on firing after a revive.
    firing = false;
    playerCannon->Stop();
    CannonBallSplitter::DespawnAll();
    Splatter(balloon);
    for (const Target& target : targets) {
        const Vec2 away = glm::abs(target.balloon->transform.Position2D() - playerCannon->transform.Position2D());
        Freeze(*target.balloon);
        // The balloon that hit is lifted wherever its middle is. Others go by their middles: one
        // 1.5 across and 2.5 up is lifted, one 2.5 across is not.
        if (target.balloon == &balloon || (away.x < DangerZone.x && away.y < DangerZone.y)) Lift(*target.balloon);
    }
}

void MiniGameSplitter::OnWon() {
    playerCannon->SetFree(false);
}

void MiniGameSplitter::OnRevived() {
    playerCannon->Stop();
    RemoveBoxesInView();
    // They start from rest, and gravity brings them down.
    for (const Target& target : targets) Throw(*target.balloon, {});
    // `FixedUpdate` declares a win only in a step that removes a balloon, so a list that is
    // already empty has to be caught here.
    if (targets.empty()) DoSuccess();
}

}  // namespace Gonflo
