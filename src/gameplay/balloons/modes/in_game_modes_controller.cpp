/*
 * Decides when the fever and bomb modes start and end, and keeps the gauge and banners in step
 * with them. By gauge, Update turns the size of the growing balloon into counterValue, and
 * OnBalloonCreated starts the mode whose range holds that value. With AutoTrigger on, the gauge is
 * left alone and UpdateAutoTrigger starts a mode after a stored number of rooms. A running mode is
 * measured from the time and the balloon count that StartMode saved. Ends of levels and unloaded
 * scenes stop both modes, since the controller outlives them.
 */
#include "gameplay/balloons/modes/in_game_modes_controller.h"

#include "engine/core/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/events/game_events.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/hud/hud_layout.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/modes/mode_banner.h"
#include "gameplay/balloons/modes/mode_gauge.h"
#include "gameplay/flow/manager/game_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_tracking.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

struct Lasting {
    Ref<InGameModesController> controller;
};

const QW_FeverMode& FeverConfig() {
    return ABTestHandlerSO::Instance().feverMode;
}

const QW_BombMode& BombConfig() {
    return ABTestHandlerSO::Instance().bombMode;
}

const QW_InGameModes& ModesConfig() {
    return ABTestHandlerSO::Instance().inGameModes;
}

// The lower bound belongs to the range and the upper one doesn't: from 3 to 5, a counter of 3
// triggers and one of 5 does not. Automatic triggering turns this way off for both modes.
bool Triggers(const auto& config, float counterValue) {
    return config.Enabled && !ModesConfig().AutoTrigger && GameManager::GetLoadedLevel() >= config.startLvl &&
           counterValue >= config.triggerSizeRangeMin && counterValue < config.triggerSizeRangeMax;
}

int RoomsUntilNextMode() {
    // The random offset, which starts at -1, varies the gap between modes. The addition saturates,
    // so a huge configured gap can't overflow.
    return SaturatingAdd(ModesConfig().freqRoomTrigger, Random::Shared().Range(-1, 2));
}

}  // namespace

InGameModesController& InGameModesController::Build(Object& root) {
    auto& modes = root.Add<InGameModesController>();
    Object& area = Kit::SafeArea(Kit::Canvas(root.AddChild("Canvas"), CanvasOrder::Scene));
    modes.gauge = ModeGauge::Build(Kit::Group(area, "Gauge").Placed(HudLayout::FeverGauge), modes.feverMode.icon,
                                   modes.bombMode.icon);
    modes.banner = ModeBanner::Build(Kit::Group(area, "Banner"), ModeBanner::Look::Classic);
    // Both looks are built up front, and Banner() picks one at each use.
    modes.bannerReworked = ModeBanner::Build(Kit::Group(area, "BannerReworked"), ModeBanner::Look::Reworked);

    // The listeners come last because StopAllModes uses the gauge and both banners.
    auto& events = Framework::Events();
    events.onBalloonCreated.Listen(modes, &InGameModesController::OnBalloonCreated);
    events.onTransitionStepDone.Listen(modes, &InGameModesController::UpdateAutoTrigger);
    events.onLevelEndStart.Listen(modes, &InGameModesController::StopAllModes);
    events.levelCompletedEvent.Listen(modes, [&modes](int, bool, int) { modes.StopAllModes(); });
    Use<Scenes>().unloaded.Subscribe(modes, [&modes](int) { modes.StopAllModes(); });
    return modes;
}

InGameModesController* InGameModesController::Instance() {
    return Use<Lasting>().controller;
}

void InGameModesController::Awake() {
    object.MakePersistent();
    Use<Lasting>().controller = this;
    if (FeverConfig().Enabled || BombConfig().Enabled) GameTracking::InGameModeIsActive();
}

void InGameModesController::Start() {
    const float feverFrom = FeverConfig().triggerSizeRangeMin;
    const float bombFrom = BombConfig().triggerSizeRangeMin;
    // The gauge is full where the later mode begins. With fever from 4 and bomb from 8 the maximum
    // is 8, so the fever marker stands at 0.5 and the bomb marker at 1. With bomb disabled the
    // maximum is 4 and fever stands at the top.
    rangeValueMax = BombConfig().Enabled ? std::max(bombFrom, feverFrom) : feverFrom;
    gauge->Place(*gauge->feverMarker, InverseLerp(0, rangeValueMax, feverFrom));
    gauge->Place(*gauge->bombMarker, InverseLerp(0, rangeValueMax, bombFrom));
    gauge->feverMarker->SetActive(FeverConfig().Enabled);
    gauge->bombMarker->SetActive(BombConfig().Enabled);
    // A stored 0 means that no target has been drawn yet. Any other target is kept, so the wait
    // goes on from an earlier run.
    if (Prefs::GetInt(AUTO_TRIGGER_NEXT_ROOM) == 0) Prefs::SetInt(AUTO_TRIGGER_NEXT_ROOM, RoomsUntilNextMode());
}

// The check for a BalloonManager also protects UpdateCounter, which uses the instance without
// testing it.
bool InGameModesController::Running() {
    return (FeverConfig().Enabled || BombConfig().Enabled) && GlobalVariables::Instance().IsNormalMode() &&
           BalloonManager::Instance() &&
           GameManager::GetLoadedLevel() >= std::min(FeverConfig().startLvl, BombConfig().startLvl);
}

bool InGameModesController::FeverConditions() const {
    return Triggers(FeverConfig(), counterValue);
}

bool InGameModesController::BombConditions() const {
    return Triggers(BombConfig(), counterValue);
}

void InGameModesController::Update() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    // Comes before the checks below so that a mode started automatically, without the gauge, still
    // runs out.
    if (!game->InTransition() || !ModesConfig().pauseOnTransition) UpdateModes();
    if (ModesConfig().AutoTrigger || !Running()) return;

    // In a transition the counter stands still, while the gauge goes on easing towards it.
    if (!game->InTransition()) UpdateCounter();
    gauge->Follow(InverseLerp(0, rangeValueMax, counterValue));
    if (FeverConditions()) gauge->Shake(*gauge->feverMarker);
    if (BombConditions()) gauge->Shake(*gauge->bombMarker);
}

void InGameModesController::UpdateModes() {
    if (feverMode.Enabled) {
        // The clock waits for the first shot.
        if (balloonsCount <= feverMode.startCount) feverMode.startTime = Time::Now();
        const float left = FeverConfig().time - (Time::Now() - feverMode.startTime);
        if (left <= 0)
            StopMode(feverMode);
        else
            Banner().SetInfo(fmt::format("{:.0f} s", std::round(left)));
    }
    if (bombMode.Enabled) {
        // If the fifth balloon started the mode, startCount is 5. At a count of 7 two shots are
        // used, so with three shots the banner says x1, and the eighth balloon ends the mode.
        const int used = balloonsCount - bombMode.startCount;
        if (used >= BombConfig().shotCount)
            StopMode(bombMode);
        else
            Banner().SetInfo(fmt::format("x{}", BombConfig().shotCount - used));
    }
}

void InGameModesController::UpdateCounter() {
    const BalloonManager& balloons = *BalloonManager::Instance();
    if (!balloons.IsBalloonInflating()) {
        // SpeedDown is added, so it takes a negative value to drain the gauge. lastCounterValue
        // follows, and the next balloon fills up from what is left.
        counterValue = lastCounterValue = std::max(counterValue + ModesConfig().SpeedDown, 0.f);
        return;
    }
    const float size = float(balloons.CurrentBalloon()->balloonValue) / GameManager::Instance()->GetCurrentLevelZoom();
    const float speedUpFactor = FeverConditions() || BombConditions() ? ModesConfig().nextSpeedUpFactor : 1;
    // Computed from the value at the last release instead of being summed up frame by frame, so a
    // balloon that stops growing stops filling. From 2, a value of 30 at zoom 10 with SpeedUp 1
    // gives 2 + 3 = 5, unless the maximum is lower.
    counterValue = std::min(lastCounterValue + size * ModesConfig().SpeedUp * speedUpFactor, rangeValueMax);
}

void InGameModesController::OnBalloonCreated(Balloon*) {
    if (!Running()) return;
    // Counted before a mode starts, so the balloon that triggers it is part of startCount and not
    // its first shot.
    ++balloonsCount;
    // Fever is asked first and wins where the two ranges overlap.
    if (FeverConditions())
        StartMode(feverMode);
    else if (BombConditions())
        StartMode(bombMode);
    lastCounterValue = counterValue;
}

void InGameModesController::UpdateAutoTrigger() {
    if (!ModesConfig().AutoTrigger) return;
    const int roomsPassed = SaturatingAdd(Prefs::GetInt(ROOM_PASS_COUNTER), 1);
    Prefs::SetInt(ROOM_PASS_COUNTER, roomsPassed);
    if (roomsPassed < Prefs::GetInt(AUTO_TRIGGER_NEXT_ROOM)) return;
    // The target stays as it is, so a mode that is due but can't start here is tried again after
    // the next room. With a target of 5 missed at room 5, room 6 starts it and the next gap is
    // counted from 6.
    if (!Running() || GameManager::Instance()->isLastLevelPortion) return;
    StartMode(Random::Shared().Range(0, 2) == 1 ? bombMode : feverMode);
    Prefs::SetInt(AUTO_TRIGGER_NEXT_ROOM, SaturatingAdd(roomsPassed, RoomsUntilNextMode()));
}

const ModeBanner* InGameModesController::ShownBanner() const {
    for (const ModeBanner* shown : {banner.Get(), bannerReworked.Get()})
        if (shown && shown->object.ActiveInTree()) return shown;
    return nullptr;
}

ModeBanner& InGameModesController::Banner() const {
    // The fever settings choose the look for the bomb mode too.
    return FeverConfig().Enabled && FeverConfig().feverModeReworked ? *bannerReworked : *banner;
}

void InGameModesController::StartMode(InGameMode& mode) {
    // Starting a mode that already runs changes nothing, so its clock and count are not set back.
    if (std::exchange(mode.Enabled, true)) return;
    mode.startTime = Time::Now();
    mode.startCount = balloonsCount;
    Banner().Show(mode);
    ResetCounterValue();
    GameTracking::InGameModeTriggered(mode.title);
}

void InGameModesController::StopMode(InGameMode& mode) {
    mode.Enabled = false;
    // Hiding both spares the need to know which look was shown.
    banner->Hide();
    bannerReworked->Hide();
}

void InGameModesController::StopAllModes() {
    StopMode(feverMode);
    StopMode(bombMode);
    ResetCounterValue();
    gauge->Empty();
}

void InGameModesController::ResetCounterValue() {
    // Both have to go to 0, as UpdateCounter would otherwise fill from the old release value
    // again.
    counterValue = lastCounterValue = 0;
}

}  // namespace Gonflo
