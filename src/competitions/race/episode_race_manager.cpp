/*
 * Runs a race over levels that lasts across launches. What must survive is kept in the
 * preferences: whether a race is on, its starting level and its starting time; progress is worked
 * out from these and the current level. On each Start the manager makes an offer, resumes the race
 * or finishes it. The starting level has two meanings: during a race it is where the race began,
 * and otherwise the level from which the next one is offered. Both endings, LoseRace and
 * FinishRace, close the race through EndRace.
 */
#include "competitions/race/episode_race_manager.h"

#include "competitions/race/race_end_panel.h"
#include "competitions/race/race_minimap_controller.h"
#include "competitions/race/race_progress_panel.h"
#include "competitions/race/race_rivals.h"
#include "competitions/race/race_start_panel.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "economy/rewards/daily/owed_reward.h"
#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/utility/packed_prefs.h"
#include "frontend/canvas_order.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/widgets/popup_turn.h"
#include "gameplay/flow/score/current_level.h"
#include "progression/packed_date_prefs.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/game_tracking.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Framework::PackedPrefs;

namespace Gonflo {
namespace {

constexpr const char* IsRaceStartedKey = "IsRaceStarted";
constexpr const char* RaceStartingTimeKey = "RaceStartingTime";
/// The day of the month of the last start, finish or first visit of a day.
constexpr const char* LastRaceDayKey = "LastEpisodeRaceDay";

constexpr float UPDATE_CONTESTANTS_PROGRESS_COOLDOWN = 5;
/// Keeps the next offer out of reach until a new day brings it back.
constexpr int RACE_GAP_LEVELS = 9999;
constexpr float FlagsDelay = 0.5f;
constexpr int CoinsPerFlyingCoin = 20;

int RaceStartingLevel() {
    return Prefs::GetInt(EpisodeRaceManager::RaceStartingLevelKey);
}

void SetStartingLevelAhead(int levels) {
    // At level 40, 3 levels ahead stores 43, and 0 stores the current level itself. The sum
    // saturates, so a large gap cannot overflow.
    Prefs::SetInt(EpisodeRaceManager::RaceStartingLevelKey, SaturatingAdd(CurrentLevel::Get(), levels));
}

bool IsNewDay() {
    return Prefs::GetInt(LastRaceDayKey) != Clock::Now().Day();
}

void RememberToday() {
    Prefs::SetInt(LastRaceDayKey, Clock::Now().Day());
}

// A start that cannot be read lies long ago, and a clock set back gives 0.
double ElapsedSeconds() {
    const DateTime start = PackedDatePrefs::Get(RaceStartingTimeKey).value_or(DateTime());
    return std::max((Clock::UtcNow() - start).TotalSeconds(), 0.0);
}

}  // namespace

EpisodeRaceManager& EpisodeRaceManager::Build(Object& root, Object& minimapSlot) {
    auto& race = root.Add<EpisodeRaceManager>();
    // The slot stays hidden until UpdateContestantsProgress shows it for a running race.
    minimapSlot.SetActive(false);
    // From here on the panels are left unset, which is why Start has to stop when the object is
    // being destroyed.
    if (!ABTestHandlerSO::Instance().EPISODE_RACE) return race;

    Kit::Canvas(root, CanvasOrder::Offer - 1);
    race.background = Kit::Dim(root).Hidden().Root();
    Object& area = Kit::SafeArea(root);
    race.startPanel = RaceStartPanel::Build(AddUi(area, "StartPanel"), race);
    race.progressPanel = RaceProgressPanel::Build(AddUi(area, "ProgressPanel"), race);
    race.endPanel = RaceEndPanel::Build(AddUi(area, "EndPanel"), race);
    race.endLostPanel = RaceEndPanel::BuildLost(AddUi(area, "EndLostPanel"), race);
    race.owedPrize = root.Add<OwedReward>();
    race.minimap = RaceMinimapController::Build(minimapSlot, race);
    return race;
}

std::string EpisodeRaceManager::GoalText(int targetLevel) {
    return fmt::format(fmt::runtime(Translate("AB_EPISODE_RACE_02")), targetLevel);
}

// The keys are written even while the race is switched off: the level flow reads the starting level either way.
void EpisodeRaceManager::Awake() {
    // Writes only what is missing, so a race under way survives a relaunch.
    if (!Prefs::HasKey(IsRaceStartedKey)) SetBool(IsRaceStartedKey, false);
    if (!Prefs::HasKey(RaceStartingLevelKey)) Prefs::SetInt(RaceStartingLevelKey, config.RaceFeatureStartsAtLevel);
    if (!ABTestHandlerSO::Instance().EPISODE_RACE) object.Destroy();
}

void EpisodeRaceManager::Start() {
    if (object.IsBeingDestroyed()) return;
    // Holds back only the offer and the flags. A race that has started goes on below this level
    // too.
    const bool isUnlocked = CurrentLevel::Get() >= config.RaceFeatureStartsAtLevel;
    if (!GetBool(IsRaceStartedKey)) {
        if (isUnlocked) ConsiderOffer();
    } else if (CurrentLevel::Get() < TargetLevel()) {
        StartRoutine(UpdateContestantsProgress());
    } else {
        FinishRace();
    }
    if (isUnlocked) CallAfter(*this, FlagsDelay, [this] { UpdateRaceFlags(); });
}

void EpisodeRaceManager::ConsiderOffer() {
    // The first visit of a day makes no offer itself but moves it near: at level 40 it is set to
    // 41. This also overwrites the long gap that a finished race leaves. As the day is then
    // remembered, later visits that day take the other branch.
    if (config.EpisodeRaceTweakOptimization && IsNewDay()) {
        SetStartingLevelAhead(config.NextDayCooldownLevels);
        RememberToday();
    } else if (CurrentLevel::Get() >= RaceStartingLevel()) {
        PopupTurn::Take(*this, [this] { ShowStart(); });
    }
}

void EpisodeRaceManager::ShowStart() {
    // The rivals are drawn before Standings is asked for them. Their finish times wait for
    // StartRace, so declining draws none.
    RaceRivals::DrawIdentities();
    ToggleStartPanel(true);
    startPanel->Setup(SaturatingAdd(CurrentLevel::Get(), config.DistanceRun), RaceRivals::Standings(0, 0),
                      !Publisher::Instance().IsChinaBuild());
}

void EpisodeRaceManager::StartRace() {
    // Must be set before the start panel closes, or ToggleStartPanel would take the closing for a
    // refusal and move the starting level ahead.
    SetBool(IsRaceStartedKey, true);
    SetStartingLevelAhead(0);
    PackedDatePrefs::Set(RaceStartingTimeKey, Clock::UtcNow());
    RememberToday();
    RaceRivals::DrawFinishTimes(config);
    Prefs::Flush();

    ToggleStartPanel(false);
    UpdateRaceFlags();
    StartRoutine(UpdateContestantsProgress());
}

// An ad that is not completed changes nothing, and the offer stays open.
void EpisodeRaceManager::StartRaceWithAd(bool isCompleted) {
    if (isCompleted) StartRace();
}

// Refreshes the standings until every rival has finished, and then the race is lost. Without the
// daily limit the loop has no end of its own, so rivals alone cannot make the player lose.
Routine EpisodeRaceManager::UpdateContestantsProgress() {
    minimap->object.SetActive(true);
    while (true) {
        // Read afresh each round, since the elapsed time moves the rivals on.
        const RaceContestants contestants = Contestants();
        const auto hasFinished = [](const RaceContestant& rival) { return rival.finishTime <= ElapsedSeconds(); };
        if (config.EpisodeRaceTweakOptimization && std::all_of(contestants.begin() + 1, contestants.end(), hasFinished))
            break;
        progressPanel->ShowStandings(TargetLevel(), contestants);
        minimap->ShowStandings(contestants);
        co_await Seconds(UPDATE_CONTESTANTS_PROGRESS_COOLDOWN);
    }
    // With the background up, a panel of the race is already open and the lost panel can take its
    // place. Otherwise it waits for its turn among the popups.
    if (!background->ActiveSelf()) co_await PopupTurn::Await();
    LoseRace();
}

void EpisodeRaceManager::LoseRace() {
    minimap->object.SetActive(false);
    // Close first, then open: both panels share one background, and in the other order closing
    // would hide it behind the lost panel.
    ToggleProgressPanel(false);
    ToggleEndLostPanel(true);
    // The player is reported last, in place 5. If the day has changed since the last one
    // remembered, the next offer is a level away; otherwise it waits for a new day.
    EndRace(CONTESTANTS_COUNT, IsNewDay() ? config.NextDayCooldownLevels : RACE_GAP_LEVELS);
}

void EpisodeRaceManager::FinishRace() {
    const RaceContestants contestants = Contestants();
    // Strictly less, so a rival who finishes at the very same time does not push the player down.
    const auto wasFaster = [](const RaceContestant& rival) { return rival.finishTime < ElapsedSeconds(); };
    // Counts the rivals ahead, so 0 is the first place. With two of them the rank is 2, for which
    // the default prizes give 50 coins, and the tracked place is 3.
    const int rank = int(std::count_if(contestants.begin() + 1, contestants.end(), wasFaster));
    if (rank < RaceArt::PodiumPlaces) {
        endRewardValue = GetRewardByRank(rank);
        // The coins are not added here but when the prize is paid, in ClaimRaceReward. The
        // function reads `endRewardValue` as it is then, so the value must not change in between.
        owedPrize->Hold([this] {
            CurrencyManager::Instance()->AddCoins(endRewardValue, {TransactionPlacement::level_race});
            Prefs::Flush();
        });
        ToggleEndPanel(true);
        endPanel->Setup(rank, endRewardValue, rank == 0 && config.EpisodeRaceSecondTweakOptimization);
    } else {
        ToggleEndLostPanel(true);
    }
    if (config.EpisodeRaceTweakOptimization) RememberToday();
    EndRace(rank + 1, config.EpisodeRaceTweakOptimization ? RACE_GAP_LEVELS : config.RaceCooldown);
}

void EpisodeRaceManager::EndRace(int place, int levelsToNextOffer) {
    // Must be sent before the starting level moves, because TargetLevel reads it. A race from 20
    // to 34 that ends at level 34 with the long gap would otherwise report 34 + 9999 + 14 = 10047.
    GameTracking::TrackEpisodeRaceFinishEvent(TargetLevel(), place, TruncateToInt(ElapsedSeconds()), CONTESTANTS_COUNT);
    SetBool(IsRaceStartedKey, false);
    SetStartingLevelAhead(levelsToNextOffer);
    CallAfter(*this, FlagsDelay, [this] { UpdateRaceFlags(); });
}

void EpisodeRaceManager::ClaimRaceReward() {
    OldGenericRewardAnimator::Flight flight;
    flight.qty = endRewardValue;
    // Whole coins only: 150 gives 7 and 50 gives 2.
    flight.steps = endRewardValue / CoinsPerFlyingCoin;
    flight.origin = &endPanel->PrizeRect();
    owedPrize->Pay();
    OldGenericRewardAnimator::AnimateCurrency(std::move(flight));
    // Closed last, since the flight starts from the prize on this panel.
    ToggleEndPanel(false);
}

int EpisodeRaceManager::GetRewardByRank(int rank) const {
    // A rank outside the table earns 0 instead of reading past its end.
    return rank >= 0 && rank < CONTESTANTS_COUNT ? config.EpisodeRacePrizes[rank] : 0;
}

int EpisodeRaceManager::TargetLevel() const {
    return SaturatingAdd(RaceStartingLevel(), config.DistanceRun);
}

RaceContestants EpisodeRaceManager::Contestants() const {
    // The player's share of the distance: from level 20, level 27 is 7 / 14 = 0.5.
    const float levelsWon = float(CurrentLevel::Get()) - float(RaceStartingLevel());
    return RaceRivals::Standings(levelsWon / float(config.DistanceRun), ElapsedSeconds());
}

void EpisodeRaceManager::ToggleStartPanel(bool isActive) {
    // Closing the panel with no race started counts as declining: at level 40, the next offer
    // waits until 43.
    if (!isActive && !GetBool(IsRaceStartedKey)) {
        SetStartingLevelAhead(config.RaceSkipCooldownLevels);
        UpdateRaceFlags();
    }
    TogglePanel(startPanel->object, isActive);
}

void EpisodeRaceManager::ToggleProgressPanel(bool isActive) {
    TogglePanel(progressPanel->object, isActive);
}

void EpisodeRaceManager::ToggleEndPanel(bool isActive) {
    TogglePanel(endPanel->object, isActive);
}

void EpisodeRaceManager::ToggleEndLostPanel(bool isActive) {
    TogglePanel(*endLostPanel, isActive);
}

void EpisodeRaceManager::TogglePanel(Object& panel, bool isActive) {
    // All the panels share this background, so closing one hides it even if another is open. Only
    // one should be up at a time.
    background->SetActive(isActive);
    panel.SetActive(isActive);
    if (isActive) Kit::PopIn(panel);
}

void EpisodeRaceManager::UpdateRaceFlags() const {
    SagaMapManager::Instance()->UpdateRaceFlags(config.DistanceRun, RaceStartingLevel());
}

}  // namespace Gonflo
