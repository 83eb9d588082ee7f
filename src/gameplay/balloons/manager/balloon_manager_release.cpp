/*
 * Turns the balloon under the finger into one in play when the finger lifts. OnFingerUp counts it,
 * Release fixes its final size and sends it up, and PutInPlay pays coins, sets its material, ties
 * it to currentRope, spends a move and announces it. The order matters: the rope must learn
 * whether this is the last move before the move is spent, and currentBalloon is cleared at the
 * end. Balloons that touch one already on the rope are connected on release.
 */
#include "economy/boosters/boosters.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/signals/signal_hub.h"
#include "frontend/screens/hud/texts/perfect_messages.h"
#include "frontend/screens/menu_manager.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/balloons/effects/balloon_coins.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/locks/lock_in_game.h"
#include "gameplay/locks/rope_base.h"
#include "progression/quests/stelm_quests_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "startup/config/juiciness.h"
#include "startup/telemetry/game_stats.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Taken off its scale, so that a balloon grown into a gap can slip out of it.
constexpr float ReleaseSlack = 0.01f;
constexpr float MassPerScale = 2;
constexpr float RollingDamping = 2;
constexpr float SlidingDamping = 0.05f;
/// How near another balloon must be to count as touching one that is released.
constexpr float RadiusActivation = 0.075f;
constexpr float NudgeInterval = 4;

/// The first of `materials` whose name is part of `original`'s, or else `original`.
MaterialPtr Counterpart(const MaterialPtr& original, const std::vector<MaterialPtr>& materials) {
    // The order of the list matters: for an original named "DarkRed", a "Red" listed before
    // "DarkRed" is chosen.
    for (const MaterialPtr& material : materials)
        if (original->name.find(material->name) != std::string::npos) return material;
    return original;
}

}  // namespace

void BalloonManager::OnFingerUp() {
    StopInflateHaptic();
    paidForbiddenTouch = false;
    // The flag is cleared even when the game is paused or no balloon is held, so a second call for
    // the same touch does nothing.
    if (!std::exchange(onTouchDown, false) || pauseGameplay || !currentBalloon) return;

    const BalloonHandle released = currentBalloon;
    GameManager& game = *GameManager::Instance();
    ++game.numberOfBalloons;
    ++game.totalNumberOfBalloons;
    GameStats::OnBalloonCreated();
    if (StelmQuestsManager* quests = StelmQuestsManager::Instance()) quests->OnBalloonSuccess(released->balloonValue);
    if (FreezeBoosterConfig& freeze = Boosters::Instance().freeze; freeze.inUse) freeze.End();

    // A listener may well send the balloon back to its pool.
    const int value = released->balloonValue;
    Release(*released);
    // Once the level is won or lost the balloon still flies up, but it earns no coins, costs no
    // move and is not announced.
    if (!game.isSuccess && !game.isGameOver) PutInPlay(*released);
    colorQueue.NextMaterial();
    TrackBalloonFinished(value, true);
    currentBalloon = {};
}

void BalloonManager::Release(Balloon& balloon) {
    const ABTestHandlerSO& remote = ABTestHandlerSO::Instance();
    balloon.isInflating = false;
    SendUp(balloon, remote.ballSpeed.BalloonInitialVelocity, remote.ballSpeed.BalloonGravityFactor);
    balloon.body->SetAngularDamping(remote.ballRotation.RotatingBall ? RollingDamping : SlidingDamping);

    // A scale of 1.5 becomes 1.49. SendUp has already run, so the mass comes from the scale before
    // this cut.
    currentRadius = std::min(currentRadius - ReleaseSlack, maxRadius);
    balloon.transform.SetLocalScale(currentRadius);
    balloon.SaveRadius(StartRadius, currentRadius);
    balloon.RefreshContacts();
    if (IsJuicy()) balloon.bounce->Play(BalloonClips::SpawnBounce);
}

// Serves released and shot balloons alike. The scale must be set beforehand, because the mass is
// read from it: a scale of 1.5 gives a mass of 3. The velocity is replaced, not added to, so
// sideways movement from dragging is dropped, and so is any spin.
void BalloonManager::SendUp(Balloon& balloon, float speed, float gravityScale) {
    SoundManager::PlayFX(SoundFX::BALLOON_DONE, balloon.transform.Position());
    HapticHelper::LightImpact();
    balloon.body->SetGravityScale(gravityScale);
    balloon.body->SetAngularVelocity(0);
    balloon.body->SetMass(MassPerScale * balloon.Scale());
    balloon.body->SetVelocity({0, speed});
}

void BalloonManager::PutInPlay(Balloon& balloon) {
    RewardRelease(balloon);
    SetMaterialColorForBalloon(balloon);
    if (GlobalVariables::Instance().IsNormalMode()) {
        // Asked before UseMove. With two moves left this balloon is not the last, but once its
        // move is spent the count of 1 would say that it is.
        balloon.SetRope(currentRope, IsLastMove());
        DeselectMaterialForCurrentBalloon(balloon);
    } else if (currentRope) {
        currentRope->UpdateValue(balloon.balloonValue);
    }
    UseMove();
    CheckBalloonsAround(balloon);
    Framework::Events().onBalloonCreated.Raise(&balloon);
    signalHub->Get<BalloonCreated>().Dispatch(&balloon);
}

void BalloonManager::RewardRelease(const Balloon& balloon) const {
    const bool miniGame = ABTestHandlerSO::Instance().MINIGAMES && GlobalVariables::Instance().IsMiniGameMode();
    if (miniGame && !BalloonRules::OfCurrentRoom().payCoins) return;
    const int coins = BalloonCoins::For(balloon.balloonValue, GameManager::Instance()->GetCurrentLevelIndex());
    // A value too small to earn a coin brings no message either. A missing menu only drops the
    // message, and the coins are still paid.
    if (coins < 1) return;
    if (MenuManager* menus = MenuManager::Instance())
        menus->DOCongrats(PerfectMessages::GetPerfectMessage(), balloon.Scale() / maxRadius);
    BalloonCoins::Pay(coins, balloon.transform.Position());
}

bool BalloonManager::IsLastMove() {
    const CanvasMove* moves = CanvasMove::Instance();
    return moves && moves->NumberOfMove() < 2;
}

void BalloonManager::UseMove() const {
    // Without a rope, -1 is passed in place of its value.
    if (CanvasMove* moves = CanvasMove::Instance()) moves->UseXMove(1, currentRope ? float(currentRope->value) : -1);
}

void BalloonManager::SetMaterialColorForBalloon(Balloon& balloon) {
    const bool merges = BalloonRules::OfCurrentRoom().merge;
    // In a merging room currentMaterial itself is replaced, so DeselectMaterialForCurrentBalloon,
    // which runs later, searches for the outlined material by the new name.
    if (merges) currentMaterial = Counterpart(currentMaterial, GlobalVariables::Instance().propertyBlockMaterial);
    MeshRenderer& skin = *balloon.renderers.front();
    skin.SetMaterial(currentMaterial);
    skin.castShadows = true;
    if (merges) balloon.Paint(balloon.GetFinalBallColor(balloon.Scale()));
}

void BalloonManager::DeselectMaterialForCurrentBalloon(Balloon& balloon) const {
    if (BalloonRules::OfCurrentRoom().merge) {
        balloon.ChangeFinalMat(
            Counterpart(currentMaterial, GlobalVariables::Instance().propertyBlockMaterialBlackOutline));
        return;
    }
    balloon.ChangeFinalMat(currentMaterial);
    balloon.DeselectMaterial();
}

void BalloonManager::CheckBalloonsAround(Balloon& balloon) {
    // For a world scale of 1, the reach is 0.5 + 0.075 = 0.575 from the centre.
    const float reach = balloon.transform.WorldScale().x / 2 + RadiusActivation;
    Physics2D::OverlapCircleAll(balloon.transform.Position2D(), reach,
                                {.layers = LayerMask::Of(LayersInt::BALLOON), .ignore = &balloon.object}, overlaps);
    // Copied out of overlaps, a buffer that SurfaceAt fills too. They are held as handles and
    // tested again in the last loop, because connecting one balloon may affect the others.
    std::vector<BalloonHandle> neighbours;
    for (const Collider2D* collider : overlaps)
        if (Balloon* neighbour = Balloon::Of(*collider)) neighbours.emplace_back(neighbour);
    // One neighbour on the rope is enough to connect the released balloon and the rest of those it
    // touches.
    if (std::ranges::none_of(neighbours, [](const BalloonHandle& other) { return other->hasTouchedTheRope; })) return;

    if (!balloon.hasTouchedTheRope) balloon.TouchTheRope(balloon);
    for (Balloon* neighbour : neighbours)
        if (neighbour && !neighbour->hasTouchedTheRope) neighbour->TouchTheRope(*neighbour);
}

// Takes the value rather than the balloon, which may already have gone back to its pool by the
// time of the call.
void BalloonManager::TrackBalloonFinished(int value, bool success) {
    if (!GlobalVariables::Instance().analyticsLogs.ANALYTICS_BALLOON) return;
    QZAnalytics::TrackCustomEvent("BalloonSize",
                                  Json::Object({{"size", value},
                                                {"level", CurrentLevel::Get()},
                                                {"portion", GameManager::Instance()->GetCurrentLevelIndex()},
                                                {"status", success ? "succeed" : "failed"}}),
                                  "custom");
}

void BalloonManager::OnBalloonTouchedRope(Balloon*) {
    for (Balloon* balloon : GetBalloons()) balloon->NewBalloonConnectedEffect();
    if (ABTestHandlerSO::Instance().juiciness.add_juiciness2 && currentRope && currentRope->lockInGame)
        currentRope->lockInGame->Bounce();
}

Routine BalloonManager::NudgeLooseBalloons() {
    while (true) {
        // The first nudge comes at once. Each pass over the balloons finishes before the wait, so
        // no position in the list is kept while balloons come and go. The loop has no end of its
        // own.
        for (Balloon* balloon : GetBalloons()) balloon->BalloonNotConnectedEffect();
        co_await Seconds(NudgeInterval);
    }
}

}  // namespace Gonflo
