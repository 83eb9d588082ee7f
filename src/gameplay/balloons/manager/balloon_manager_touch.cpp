/*
 * Turns finger gestures into balloons, shots of the fever and bomb modes, or bursts on forbidden
 * surfaces. While no touch is marked as down and there is no current balloon, OnFingerDown hands
 * the gesture to HandleNewTouch, which fills startPos and overlaps for TryInflate to read. A free
 * point inside the room leads to HandleAddBalloon, which sets currentBalloon, and from then on the
 * gesture moves that balloon. The steps that choose its look share currentMaterial, so a balloon
 * has to be dressed before it is made see-through.
 */
#include "economy/boosters/boosters.h"
#include "economy/upgrades/upgrades.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/signals/signal_hub.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/balloons/balloon_skin.h"
#include "gameplay/balloons/effects/pop_effects.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/locks/lock_in_game.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/surfaces/surface.h"
#include "geometry/spawning/math_utils.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "startup/config/juiciness.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// The front of the balloons, which is what the finger seems to touch.
constexpr float TouchPlaneZ = -0.5f;
/// The growth of the scale in a second.
constexpr float InflateSpeed = 2;
constexpr float InflateHapticStart = 0.1f;
constexpr float InflateHapticSeconds = 3.5f;

// Being inside the collider is not enough: the surface, looked up among the parents, must be of
// the forbidden type and contain the point itself. TryInflate adds the result to a count, so each
// collider that passes costs one burst.
bool IsForbidden(const Collider2D& trigger, Vec3 point) {
    if (trigger.object.Layer() != LayersInt::SURFACE) return false;
    const auto* surface = trigger.object.GetInParents<Surface>();
    return surface && surface->eSurfaceType == ESurfaceType::FORBIDDEN && surface->ContainsPoint(point);
}

void ReactToTap(const Collider2D& tapped) {
    if (const Balloon* balloon = Balloon::Of(tapped)) {
        balloon->bounce->Play(BalloonClips::TapReaction);
    } else if (tapped.object.tag == Tags::Padlock) {
        if (auto* padlock = tapped.object.GetInParents<LockInGame>()) padlock->Bounce();
    }
}

}  // namespace

void BalloonManager::SubscribeTouch() {
    // Dropping the old subscriptions first keeps a repeated call from handling each touch twice,
    // and leaves an inactive object with none.
    UnsubscribeTouch();
    if (!object.ActiveInTree()) return;
    Use<Gestures>().touchDown.Subscribe(*this, &BalloonManager::OnFingerDown);
    Use<Gestures>().touchUp.Subscribe(*this, [this](const Gesture&) { OnFingerUp(); });
}

void BalloonManager::UnsubscribeTouch() {
    Use<Gestures>().touchDown.Unsubscribe(*this);
    Use<Gestures>().touchUp.Unsubscribe(*this);
    // A new subscription starts with the charge for forbidden surfaces open again.
    paidForbiddenTouch = false;
}

void BalloonManager::OnFingerDown(const Gesture& gesture) {
    if (pauseGameplay) {
        // Clearing the flag makes a finger that is still held after the pause count as a new
        // touch, unless a balloon is already in hand.
        onTouchDown = false;
        return;
    }
    // A false result leaves onTouchDown unset, so the next event of the same touch is tested
    // again. That is how a held finger keeps firing in fever mode.
    if (!onTouchDown && !currentBalloon && !HandleNewTouch(gesture)) return;
    onTouchDown = true;
    if (currentBalloon) MoveCurrentBalloon(gesture);
}

bool BalloonManager::HandleNewTouch(const Gesture& gesture) {
    if (CanvasMove::Instance()->NumberOfMove() <= 0) {
        HapticHelper::MediumImpact();
        return false;
    }
    // The screen point is projected onto the plane of the balloons' fronts, then its depth is set
    // to 0.
    startPos = Vec3(Vec2(Camera::Main()->ScreenToPlane(gesture.position, TouchPlaneZ)), 0);
    Physics2D::OverlapPointAll(startPos, {}, overlaps);
    // With no collider under the finger nothing is built, but the touch still counts as handled
    // and is not tested again.
    if (overlaps.empty()) return true;

    // This runs before the mode checks because it also plays the tap reactions and charges for
    // forbidden surfaces. Its result matters just for a normal balloon: the shots ignore it.
    const bool free = TryInflate();
    if (IsFeverMode()) {
        ShotFeverBalloon();
        return false;
    }
    if (IsBombMode()) {
        ShotBombBalloon();
        return false;
    }
    if (free && IsInsideRoom(startPos)) HandleAddBalloon();
    return true;
}

// Sorts the colliders under the finger in one pass. Triggers can only count as forbidden surfaces,
// and solid ones block unless they are on a hole layer. The loop doesn't stop at the first
// obstacle, so that each solid collider can react and each forbidden surface is counted.
bool BalloonManager::TryInflate() {
    bool blocked = false;
    int forbidden = 0;
    for (const Collider2D* collider : overlaps) {
        const int layer = collider->object.Layer();
        if (collider->IsTrigger()) {
            forbidden += IsForbidden(*collider, startPos);
        } else if (layer != LayersInt::HOLE && layer != LayersInt::HOLE_BALLOON) {
            blocked = true;
            if (IsJuicy()) ReactToTap(*collider);
        }
    }
    // The opening pan brings the rooms above under the finger, and while shots are fired one touch is tested in every
    // frame.
    if (forbidden > 0 && IsInsideRoom(startPos) && !std::exchange(paidForbiddenTouch, true))
        for (int i = 0; i < forbidden; ++i) BurstOnForbiddenSurface();
    return !blocked && forbidden == 0;
}

bool BalloonManager::IsInsideRoom(Vec2 point) const {
    // Without a rope, or with its check turned off, any point counts as inside.
    if (!currentRope || !currentRope->checkInsidePolygon) return true;
    std::vector<Vec2> outline;
    currentRope->RoomOutline(outline);
    return MathUtils::ContainsPoint(outline, point);
}

void BalloonManager::BurstOnForbiddenSurface() {
    Random& random = Random::Shared();
    Color color = random.Pick(GlobalVariables::Instance().balloonMaterials)->GetColor();
    // With the gradient on, the colour at the height of the touch replaces the one picked from the
    // materials.
    if (ABTestHandlerSO::Instance().GRADIANT_BALLOON())
        color = PopEffects::ColorAt(*MainCameraParent::Instance()->GradientMaterial(), startPos.y);

    QZPoolManager::Instance().SpawnPaintParticle(startPos, color);
    PopEffects::Splatter(startPos, random.Range(0.75f, 1.25f), color);
    PopEffects::CountPop();
    // No balloon was ever built here, so listeners get null and must not read from it.
    Framework::Events().onBalloonCreatedButDestroyed.Raise(nullptr);
    HapticHelper::MediumImpact();
    UseMove();
    // This has to follow UseMove, as the burst may have spent the last move.
    if (CanvasMove::Instance()->isGameOver) CheckGameOverOnLastBalloon();
}

float BalloonManager::SetCurrentInflateSpeed() const {
    const ABTestHandlerSO& remote = ABTestHandlerSO::Instance();
    // The quests give their free booster also to cohorts that are offered none before a level.
    const bool isMultiplied = remote.PRE_LEVEL_BOOSTER || GlobalVariables::Instance().preLevelBoosterInflationRatio > 1;
    // The factors multiply, so each one is neutral at 1. With a remote factor of 1.5, a booster of
    // 2 and an upgrade value of 1, the scale grows by 2 * 1.5 * 2 * 1 = 6 a second.
    return InflateSpeed * remote.inflation.inflationSpeedFactor * (isMultiplied ? inflateSpeedMult : 1) *
           Upgrades::Instance().Speed().Evaluate(0);
}

void BalloonManager::HandleAddBalloon() {
    if (IsJuicy()) {
        HapticHelper::StartContinuoisHaptic(InflateHapticStart, InflateHapticStart, InflateHapticSeconds);
        isInflateHapticPlaying = true;
    } else {
        HapticHelper::LightImpact();
    }
    currentInflateSpeed = SetCurrentInflateSpeed();
    currentRadius = StartRadius;
    ballonScaleUp = true;
    lastBalloonValue = -1;
    gestureDeltaPositionLerp = {};

    // It is shown a step ahead, at the size that its first physics step will give it.
    const float scale = Clamp(StartRadius + currentInflateSpeed * Time::FixedDelta(), StartRadius, maxRadius);
    Balloon& balloon = QZPoolManager::Instance().SpawnBalloon(startPos, scale);
    currentBalloon = &balloon;
    balloon.Flatten(scale, StartRadius);
    balloon.UpdateVolume(InCurrentRoom(GetBalloonValue(scale)));
    currentMaterial = Dress(balloon, MainCameraParent::Instance()->GradientMaterial());
    // Reads currentMaterial, which the line above has just set.
    MakeSeeThrough(balloon);

    SteelBoosterConfig& steel = Boosters::Instance().steel;
    // The exchange uses the booster up with this balloon, so the next one is a normal one again.
    // The steel material goes on after the see-through one and replaces it, also as
    // currentMaterial.
    balloon.IsSteelBalloon = std::exchange(steel.inUse, false);
    if (balloon.IsSteelBalloon) balloon.UpdateMaterial(currentMaterial = steel.balloonMat);

    balloon.isInflating = true;
    balloons.emplace_back(&balloon);
    // Sent last, when the balloon is in the list and has its material and flags, so that listeners
    // find it complete.
    signalHub->Get<BalloonInflationStarted>().Dispatch(&balloon);
}

MaterialPtr BalloonManager::Dress(Balloon& balloon, const MaterialPtr& gradient) const {
    return BalloonSkin::Dress(balloon, colorQueue.Materials().at(0), *gradient);
}

MaterialPtr BalloonManager::GetTransparentBalloonMaterial() {
    return ABTestHandlerSO::Instance().GRADIANT_BALLOON() ? MainCameraParent::Instance()->transparentGradientMaterial
                                                          : GlobalVariables::Instance().transparentBalloonMat;
}

// Copies the colour, highlight, shade and texture of currentMaterial onto a see-through material,
// so the growing balloon keeps its look at a lower alpha. A material without its own highlight or
// shade falls back to the usual ones.
void BalloonManager::MakeSeeThrough(Balloon& balloon) const {
    const MaterialPtr glass = BalloonSkin::GlassFor(*currentMaterial, GetTransparentBalloonMaterial());
    glass->SetColor(currentMaterial->GetColor().WithAlpha(Balloon::InflatingAlpha));
    glass->SetColor(Property::HighlightColor,
                    currentMaterial->GetColor(Property::HighlightColor, Material::UsualHighlight));
    glass->SetColor(Property::ShadeColor, currentMaterial->GetColor(Property::ShadeColor, Material::UsualShade));
    BalloonSkin::CopyTexture(*currentMaterial, *glass);

    MeshRenderer& skin = *balloon.renderers.front();
    skin.SetMaterial(glass);
    skin.castShadows = false;
    if (BalloonRules::OfCurrentRoom().merge) balloon.UpdateBallColor(balloon.Scale());
}

}  // namespace Gonflo
