/*
 * Sends a balloon up through a level of boxes while the player steers a shield to clear its way.
 * The balloon, the marker and the destroyer ride in a frame that Step lifts at a steady speed. The
 * shield stays outside the frame as a body of its own and chases the marker by velocity, so that
 * it meets the boxes through physics. Dragging moves the marker, not the shield.
 */
#include "minigames/escort/mini_game_escort.h"

#include "engine/input/gestures.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "gameplay/balloons/balloon_destroyer.h"
#include "gameplay/bubbles/bubble_info.h"
#include "gameplay/obstacles/piece_art.h"
#include "minigames/base/loose_box.h"
#include "minigames/stacking/climb_pieces.h"
#include "minigames/stacking/drag_marker.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float StackBase = 6;
constexpr float StackTop = 100;
constexpr float RisingSpeed = 2.6f;
constexpr float CameraShare = 0.25f;

// In the frame.
constexpr Vec2 BalloonPlace{0, -5.5f};
constexpr Vec2 ShieldPlace{0, -0.5f};
constexpr Vec2 DestroyerPlace{0, -17};
constexpr Vec2 DestroyerSize{200, 4};

/// The balloon is the wider, so that a shield left alone does not cover it.
constexpr float BalloonScale = 2;
constexpr float ShieldScale = 1.1f;
constexpr float ShieldMass = 30;
constexpr float RegrowSeconds = 0.5f;

}  // namespace

void MiniGameEscort::Build() {
    win = Win::ThroughRoom;
    scrollSpeed = RisingSpeed;
    deepensWalls = false;
    bubbleInfoPosition = ShieldPlace + Vec2(-0.8f, 0.4f);

    frame = object.AddChild("Frame");
    AddPlayer(*frame, BalloonPlace, Theme::Palette::Pink);
    playerBalloon->transform.SetLocalScale(BalloonScale);
    // A trigger reports what it touches but is not pushed about by it, so the balloon keeps its
    // place in the frame.
    playerBalloon->collider->SetTrigger(true);
    PieceArt::AddSprite(playerBalloon->object, "minigames/escort/string", {0.4f, 1}, {0, -0.95f});
    AddShield();

    // It rides with the frame, 11.5 units below the balloon, and so follows it up the level.
    Object& destroyer = frame->AddChild("Destroyer");
    destroyer.transform.SetLocalPosition2D(DestroyerPlace);
    BalloonDestroyer::Build(destroyer, DestroyerSize);

    ClimbPieces::AddGround(object, -8.2f, Theme::Palette::Green);
    ClimbPieces::AddScenery(
        object,
        {.art = "effects/cloud", .width = 7, .bottom = -4, .spacing = 6.5f, .spread = 9, .depth = 18, .alpha = 0.6f});
    // Both kinds are added before BuildLevel, which makes the level's pieces.
    pieceKinds.insert({{"box", LooseBox::BuildOne}, {"boxes", LooseBox::BuildRows}});
    const int level = GlobalVariables::Instance().miniGameLevelIndex;
    BuildLevel({.base = {0, StackBase},
                .top = StackTop,
                .fixedRoll = HasNumberedLevels() ? std::optional(level) : std::nullopt});
}

void MiniGameEscort::AddShield() {
    marker = frame->AddChild("Marker").Add<DragMarker>();
    marker->transform.SetLocalPosition2D(ShieldPlace);
    // Half the scale is the shield's radius in the world, 0.55, as its collider has a radius of
    // 0.5 before scaling.
    marker->sideMargin = ShieldScale / 2;

    Object& root = object.AddChild("Shield");
    root.SetLayer(LayersInt::PLAYER);
    root.transform.SetLocalPosition2D(ShieldPlace);
    root.transform.SetLocalScale(ShieldScale);
    // Kinematic until OnStart, so nothing can knock it away before play begins.
    shield = root.Add<Rigidbody2D>(BodyType::Kinematic);
    shield->SetMass(ShieldMass);
    shield->SetGravityScale(0);
    // The shield may be struck off centre, and this keeps its emblem upright.
    shield->SetConstraints({.freezeRotation = true});
    // Sweeps the shield along its way, so that a fast drag does not carry it through a box between
    // two steps.
    shield->SetContinuous(true);
    root.Add<CircleCollider2D>(0.5f).SetMaterial({.friction = 0});
    root.Add<MeshRenderer>(Primitives::Sphere(), Theme::Materials::Metal());
    PieceArt::AddSprite(root, "minigames/escort/emblem", Vec2(0.6f)).transform.SetLocalPosition({0, 0, -0.52f});
}

Object& MiniGameEscort::Steered() const {
    return shield->object;
}

void MiniGameEscort::Start() {
    ClimbingGame::Start();
    ShowBubble("Keep this balloon safe!", BalloonPlace + Vec2(-0.8f, -0.8f)).anchorPosition =
        BubbleInfo::ANCHOR_POS::TOP_LEFT;
}

void MiniGameEscort::OnStart() {
    ClimbingGame::OnStart();
    shield->SetType(BodyType::Dynamic);
}

void MiniGameEscort::OnFingerDown(const Gesture& gesture) {
    // The finger's movement counts, not its place: 200 pixels at 100 to the unit move the marker
    // by 2, wherever the finger is.
    marker->Drag(gesture.deltaPosition / PixelsPerUnit());
}

void MiniGameEscort::Step() {
    // The frame moves first and takes the marker along, so the velocity set below already aims at
    // this step's place. A step of 0.02 seconds lifts it by 0.052.
    frame->transform.Translate(Axis::Up * (scrollSpeed * Time::FixedDelta()));
    MoveRig(frame->transform.Position(), CameraShare);
    shield->SetVelocity(marker->VelocityFor(*shield));
    marker->Recover(*shield);
}

void MiniGameEscort::OnLost() {
    ClimbingGame::OnLost();
    // Without gravity the shield would drift on at the velocity it was last given.
    shield->Stop();
}

void MiniGameEscort::OnRevived() {
    ClearTheWay();
    // The position is local to the frame, so the balloon comes back at the height the frame has
    // reached.
    playerBalloon->transform.SetLocalPosition2D(BalloonPlace);
    // Starts at 0.2 and grows to its full 2 within half a second.
    playerBalloon->transform.SetLocalScale(0.1f * BalloonScale);
    playerBalloon->object.SetActive(true);
    Tweens::Scale(playerBalloon->transform, BalloonScale, RegrowSeconds).SetEase(Ease::OutElastic);

    marker->transform.SetLocalPosition2D(ShieldPlace);
    shield->Stop();
    // The shield is no child of the frame, so it takes the marker's world position. ShieldPlace
    // itself would put it back at the bottom of the level.
    shield->transform.SetPosition(marker->transform.Position());
}

}  // namespace Gonflo
