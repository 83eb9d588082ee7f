/*
 * Runs a survival round's count to one of two ends. Update plays a sound as the count moves and
 * breaks the rope once nothing is left, or schedules a delayed loss when the moves run out. The
 * active flag holds Update back while that loss is pending, and BreakRope clears it on a win.
 */
#include "gameplay/locks/ropes/rope_number.h"

#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float LossDelay = 1;
constexpr const char* SurvivalGameOver = "SURVIVAL_GAME_OVER";

}  // namespace

RopeNumber& RopeNumber::Build(Object& root, int value, const RopeSpan& span) {
    auto& rope = root.Add<RopeNumber>();
    rope.value = value;
    StringRope(rope, span);
    return rope;
}

void RopeNumber::Start() {
    StartShortly();
}

void RopeNumber::Update() {
    if (!active) return;
    if (!RunCount(CountSpeed * RoomZoom())) {
        if (!opened && !isSuccess) LoseIfOutOfMoves();
        return;
    }
    SoundManager::PlayFX(SoundFX::SOUND_TAC);
    if (nextValue > 0) return LoseIfOutOfMoves();
    // In survival mode a count that has run out leaves the rope whole while a balloon is still
    // inflating.
    if (IsLevelOpen() && !(GlobalVariables::Instance().IsSurvivalMode() && IsBalloonInflating())) BreakRope();
}

void RopeNumber::LoseIfOutOfMoves() {
    if (value <= 0 || !GlobalVariables::Instance().IsSurvivalMode() || !IsOutOfMoves()) return;
    // Stops later updates from restarting the delay, which runs on unscaled time and so passes
    // even when game time stands still.
    active = false;
    delayedCall.Stop();
    delayedCall = CallAfter(
        *this, LossDelay, [this] { LoseRound(); }, TimeBase::Unscaled);
}

void RopeNumber::LoseRound() {
    // Paid off in the meantime: the count has to run again, or the round would be neither won nor lost.
    if (value <= 0) active = !opened;
    if (value <= 0 || !IsLevelOpen()) return;
    QZAnalytics::TrackCustomEvent(SurvivalGameOver, Json::Object({{"level", CurrentLevel::Get()}, {"score", rounds}}),
                                  "custom");
    GameManager::Instance()->OnGameOver(GameManager::NoMoreMove);
    QZKelda::ShowInterstitial(*this, {}, SurvivalGameOver);
}

void RopeNumber::BreakRope() {
    // Sets and tests the flag in one step, so roundWon is raised only once until opened is
    // cleared.
    if (std::exchange(opened, true)) return;
    isSuccess = true;
    active = false;
    HapticHelper::HeavyImpact();
    ShowCount(0);
    roundWon.Raise();
}

}  // namespace Gonflo
