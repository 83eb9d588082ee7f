/*
 * Runs a level's countdown and drives the timer panel, the stars and the offer of more time from
 * it. SetTimerWithLevel fills the clock but leaves it stopped; ConsumeTime has an effect only once
 * the start event has set isGameStarted. Changes to the time left go through SetTimeLeft, which
 * also works out the stars and the warning.
 */
#include "gameplay/timed/time_level_counter.h"

#include "economy/upgrades/incremental_config.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas/rect_transform.h"
#include "framework/events/game_events.h"
#include "frontend/screens/hud/hud_layout.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/manager/level_plan.h"
#include "gameplay/timed/time_offer_popup.h"
#include "gameplay/timed/timer_panel.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Each star is held while at least this share of the total time is left.
constexpr std::array StarShares{0.f, 0.25f, 0.5f};
constexpr float WarningShare = 0.2f;

const TimeCounterConfig& Config() {
    return ABTestHandlerSO::Instance().timeCounterConfig;
}

}  // namespace

TimeLevelCounter& TimeLevelCounter::Build(Object& root, Object& screen) {
    auto& counter = root.Add<TimeLevelCounter>();
    counter.panel = TimerPanel::Build(AddUi(root, "Timer", HudLayout::Timer), StarShares);
    counter.panel->object.SetActive(false);
    counter.timePopup = TimeOfferPopup::Build(AddUi(screen, "TimeOffer"), counter);
    return counter;
}

bool TimeLevelCounter::ReplacesMoves() {
    return Config().isEnabled && Config().turnOffMoves;
}

Object& TimeLevelCounter::Panel() const {
    return panel->object;
}

bool TimeLevelCounter::IsEnabled() const {
    return Config().isEnabled;
}

void TimeLevelCounter::Initialize() {
    Framework::Events().gameHasStartedEvent.Listen(*this, &TimeLevelCounter::SetGameStarted);
    // The last lock has broken: what rises into the end room, and the wait for its coins, must cost neither time nor a
    // star, nor turn the win into an offer of more time.
    Framework::Events().onLevelEndStart.Listen(*this, [this] {
        // Set before the clock is stopped and kept until the next SetTimerWithLevel, so a late
        // start event cannot set it going again.
        levelEnded = true;
        SetGameStarted(false);
    });
    GameManager::OnSuccessLevel().Subscribe(*this, [this] { SetGameStarted(false); });
    Use<Scenes>().unloaded.Subscribe(*this, [this](int) { LevelFinished(); });
}

void TimeLevelCounter::SetTimerWithLevel() {
    levelEnded = false;
    SetGameStarted(false);
    totalTime = StartSeconds + SecondsPerUpgrade * float(GameManager::MovesIncrementalConfig().CurrentLevel());
    panel->RewindWarning();
    animationPlayed = false;
    // The total must be set by now, since the share and the stars are measured against it.
    SetTimeLeft(totalTime);
    panel->object.SetActive(isEnabled && !IsPlayingMiniGame());
}

void TimeLevelCounter::SetGameStarted(bool started) {
    isGameStarted = started && isEnabled && !IsPlayingMiniGame() && !levelEnded;
    // Play goes on behind the offer, so the level may be won or lost while it is open.
    if (!isGameStarted) timePopup->Close();
}

void TimeLevelCounter::LevelFinished() {
    SetGameStarted(false);
    panel->object.SetActive(false);
}

void TimeLevelCounter::AddTime(float seconds, bool addToTotalTime) {
    // Raising the total also raises what the stars ask for. With 20 of 60 seconds left, 10 more
    // make 30 of 60 and win back the third star, but 30 of 70 do not.
    if (addToTotalTime) totalTime += seconds;
    SetTimeLeft(timeLeft + seconds);
    if (!IsOutOfTime()) timePopup->Close();
}

void TimeLevelCounter::ConsumeTime(float seconds) {
    if (!isGameStarted) return;
    SetTimeLeft(timeLeft - seconds);
    if (IsOutOfTime()) timePopup->Open();
}

void TimeLevelCounter::OnBalloonDestroyed() {
    if (Config().hitConsumeTimes) ConsumeTime(Config().timeConsumeFromHit);
}

void TimeLevelCounter::RewardAdditionalTime() {
    // The reward replaces the time left and leaves the total alone, so stars and warning are still
    // judged by the level's own total.
    SetTimeLeft(Config().additionalTime);
    panel->RewindWarning();
    animationPlayed = false;
}

void TimeLevelCounter::ResetTimerAnimations() {
    // Unlike SetGameStarted(false), this stops the clock without closing the offer.
    isGameStarted = false;
    panel->RewindWarning();
}

void TimeLevelCounter::SetTimeLeft(float seconds) {
    timeLeft = std::max(seconds, 0.f);
    const auto isHeld = [this](float share) { return timeLeft >= share * totalTime; };
    // The first share is 0, which is met even with no time left, so the index runs from 0 to 2.
    // With 20 of 60 seconds, the limits 0 and 15 are met and 30 is not, which gives 1.
    starIndex = int(std::ranges::count_if(StarShares, isHeld)) - 1;

    const float share = Clamp01(timeLeft / totalTime);
    panel->ShowTime(timeLeft, share);
    panel->ShowStars(starIndex);
    // The flag is touched only below the warning share, so the first low reading plays the warning
    // and later ones do not until it is cleared.
    if (share < WarningShare && !std::exchange(animationPlayed, true)) panel->PlayWarning();
}

}  // namespace Gonflo
