/*
 * Keeps a run in the saved preferences and turns it into rounds, rewards and scene changes. Join
 * sets the step to 0, StartSurvivalStep loads the level, OnSceneLoaded hands the round to the
 * spawner, and OpenSurvivalMenu records the result and returns to the map. ClaimVictory or EndRun
 * closes the run and starts the cooldown. Rounds and rewards are not saved: they are drawn anew
 * from the count of runs joined, so that count must change only when a run is joined.
 */
#include "progression/survival/survival_mode_manager.h"

#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/paged_view.h"
#include "framework/events/game_events.h"
#include "framework/utility/packed_prefs.h"
#include "framework/utility/scene/qz_scene_manager.h"
#include "frontend/sagamap/home_screen.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/manager/next_scene.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "minigames/survival/enemy_spawner.h"
#include "progression/survival/survival_page.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/qz_analytics.h"
#include "startup/telemetry/transaction_info.h"

using namespace Engine;
using namespace Framework::PackedPrefs;

namespace Gonflo {
namespace {

// Saved progress is looked up by these strings, so changing one loses what players have stored
// under it.
constexpr const char* CurrentStepKey = "CurrentStepKey";
constexpr const char* NbSurvivalPlayedKey = "NbSurvivalPlayedKey";
constexpr const char* NbSurvivalVictoryKey = "NbSurvivalVictoryKey";
constexpr const char* SurvivalDefeatKey = "SurvivalDefeatKey";
constexpr const char* NextUnlockKey = "NEXT_SURVIVAL_UNLOCK";

/// The clock when the cooldown began. A clock behind it has been set back since.
constexpr const char* CooldownStartKey = "NEXT_SURVIVAL_UNLOCK_START";

/// No later than a whole cooldown from now, once the clock is no earlier than when the cooldown began: what lies
/// further out then is not a time at all, and is mended. While the clock is behind that, it is left as it stands, so
/// that setting the clock back and forward again takes nothing off the wait.
std::int64_t NextUnlock(int cooldown) {
    const std::int64_t now = Clock::UnixSeconds();
    const std::int64_t latest = now + cooldown;
    // With a cooldown of 3600 begun at 9400, the unlock is 13000. If the clock is set back to
    // 5000, 13000 is beyond 8600 but 5000 is before 9400, so it stays. Cutting it to 8600 would
    // end the wait as soon as the clock was put right.
    if (GetLong(NextUnlockKey) > latest && now >= GetLong(CooldownStartKey)) SetLong(NextUnlockKey, latest);
    return GetLong(NextUnlockKey);
}

void ForgetRun() {
    Prefs::SetInt(CurrentStepKey, SurvivalModeManager::NoRun);
    SetBool(SurvivalDefeatKey, false);
    Prefs::Flush();
}

}  // namespace

void SurvivalModeManager::Awake() {
    Use<Scenes>().loaded.Subscribe(*this, &SurvivalModeManager::OnSceneLoaded);
}

int SurvivalModeManager::CurrentStep() const {
    // The clamp keeps a damaged or outdated saved value from being used as an index beyond the six
    // steps.
    return Clamp(Prefs::GetInt(CurrentStepKey, NoRun), NoRun, StepCount);
}

bool SurvivalModeManager::IsSurvivalDefeat() const {
    // A leftover defeat flag counts for nothing when there is no run, or when the run is already
    // won.
    return GetBool(SurvivalDefeatKey) && CurrentStep() > NoRun && CurrentStep() < StepCount;
}

int SurvivalModeManager::NbSurvivalPlayed() const {
    return Prefs::GetInt(NbSurvivalPlayedKey);
}

int SurvivalModeManager::NbSurvivalVictory() const {
    return Prefs::GetInt(NbSurvivalVictoryKey);
}

std::int64_t SurvivalModeManager::CooldownSecondsLeft() const {
    const std::int64_t left = NextUnlock(settings.SurvivalCooldown) - Clock::UnixSeconds();
    // While the clock is set back the difference can exceed a whole cooldown, and once the wait is
    // over it is negative. The clamp hides both from the callers.
    return std::clamp<std::int64_t>(left, 0, settings.SurvivalCooldown);
}

bool SurvivalModeManager::CanJoin() const {
    // With the unlock at 1000, joining fails at 1000, although CooldownSecondsLeft is already 0,
    // and works from 1001.
    return NextUnlock(settings.SurvivalCooldown) < Clock::UnixSeconds();
}

bool SurvivalModeManager::Join() {
    if (!CanJoin()) return false;
    Prefs::SetInt(CurrentStepKey, 0);
    Prefs::Increment(NbSurvivalPlayedKey);
    // Also flushes the preferences, which saves the step and the count written just above.
    ClearDefeat();
    Publisher::Instance().TrackCustomEvent({"SurvivalPlayed", Json::Object({{"amount", NbSurvivalPlayed()}}),
                                            "Survival", AnalyticsProviders::PublisherOnly});
    return true;
}

void SurvivalModeManager::SkipCooldown() {
    // Zero lies before any present time, so CanJoin holds at once. The flush is left to a later
    // call, such as Join.
    SetLong(NextUnlockKey, 0);
}

void SurvivalModeManager::ClearDefeat() {
    SetBool(SurvivalDefeatKey, false);
    Prefs::Flush();
}

void SurvivalModeManager::EndRun() {
    SetLong(CooldownStartKey, Clock::UnixSeconds());
    SetLong(NextUnlockKey, Clock::UnixSeconds() + settings.SurvivalCooldown);
    ForgetRun();
}

void SurvivalModeManager::DropStaleRun() {
    // A run with at least one round won is kept even during a cooldown, since it has rewards to
    // lose.
    if (CurrentStep() == 0 && CooldownSecondsLeft() > 0) ForgetRun();
}

void SurvivalModeManager::ClaimVictory() {
    if (CurrentStep() < StepCount) return;
    // The reward depends on the current step, so it must be given before EndRun resets that step.
    // A second call then finds NoRun and returns early.
    GiveCurrentReward();
    Prefs::Increment(NbSurvivalVictoryKey);
    EndRun();
}

bool SurvivalModeManager::IsPlayingRound() {
    return ABTestHandlerSO::Instance().NEW_SURVIVAL && GlobalVariables::Instance().IsSurvivalMode() && Instance();
}

void SurvivalModeManager::StartSurvivalStep() {
    QZAnalytics::TrackCustomEvent("OnClickSurvivalModeButton", Json::Object({{"level", CurrentLevel::Get()}}),
                                  "custom");
    // The mode must be set before the scene loads, because OnSceneLoaded tests it through
    // IsPlayingRound.
    GlobalVariables::Instance().gameMode = EGameMode::SURVIVAL_MODE;
    ForcedLevel::Set(ForcedLevel::None);
    Prefs::Flush();
    QZSceneManager::LoadScene(SceneIndex::Level);
}

void SurvivalModeManager::OpenSurvivalMenu(bool isDefeat) {
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
    SetBool(SurvivalDefeatKey, isDefeat);
    // A defeat leaves the step alone, so the same round can be tried again. Winning at step 5
    // stores 6, which is StepCount and marks the victory.
    if (!isDefeat) Prefs::SetInt(CurrentStepKey, CurrentStep() + 1);
    Prefs::Flush();

    QZPoolManager::Instance().DespawnAll();
    Framework::Events().onMainSceneWillBeReload.Raise();
    QZSceneManager::LoadScene(NextScene::ClassicMap());
    Publisher::Instance().ShowInterstitial(*this);
}

// Ahead of the start steps, in which the level counts its moves and the pages show their first.
void SurvivalModeManager::OnSceneLoaded(int scene) {
    // A round that is won, lost or left leads back to the run.
    if (std::exchange(isReturningToPage, false) && HomeScreen::Instance())
        HomeScreen::Instance()->pages->defaultPage = SurvivalPage::Number;
    // The exchange above has already cleared the flag, so a visit to another scene uses it up, and
    // a level that is loaded again sets it anew.
    if (scene != SceneIndex::Level || !IsPlayingRound()) return;
    isReturningToPage = true;
    roundInfo = GetRoundInfo(CurrentStep());
    if (auto* spawner = FindInScene<EnemySpawner>()) spawner->InitLevel(roundInfo);
}

SurvivalRoundInfo SurvivalModeManager::GetRoundInfo(int step) const {
    const SurvivalSettings::RoundPool& pool = settings.RoundsOf(step);
    const int count = int(pool.size());
    const int first = Random(NbSurvivalPlayed()).Range(0, count);
    // The start is the same for steps that share a pool, so they take neighbouring entries. With 3
    // entries and a start of 2, step 0 takes entry 2 and step 1 wraps round to entry 0.
    return pool[Wrap(step + first, count)].RandomizeInfo(step, NbSurvivalPlayed());
}

DailyRewardRewardInfo SurvivalModeManager::GetLootableRewardFromList(const SurvivalSettings::RewardPool& pool,
                                                                     int increment) const {
    Random random(NbSurvivalPlayed());
    const int count = int(pool.size());
    // A copy, so that Setup does not alter the pool in the settings.
    DailyRewardRewardInfo reward = pool[Wrap(increment + random.Range(0, count), count)];
    reward.Setup();
    if (reward.CanBeLoot()) return reward;
    // Drawn from the same seeded generator, so the substitute also stays the same throughout a
    // run.
    reward = random.Pick(settings.fallbackRewards);
    reward.Setup();
    return reward;
}

SurvivalModeManager::StepRewards SurvivalModeManager::GetCurrentRewardList() const {
    StepRewards lists;
    for (int step = 0; step < StepCount; ++step) {
        // Each list starts as a copy of the one before, so step 2 holds three rewards: those of
        // steps 0, 1 and 2.
        if (step > 0) lists[step] = lists[step - 1];
        lists[step].push_back(GetLootableRewardFromList(settings.RewardsOf(step), step));
    }
    return lists;
}

void SurvivalModeManager::GiveCurrentReward() const {
    if (CurrentStep() < 1) return;
    const StepRewards lists = GetCurrentRewardList();
    // After three rounds won the step is 3, and lists[2] holds the rewards of those three.
    for (const DailyRewardRewardInfo& reward : lists[CurrentStep() - 1])
        reward.GiveReward({TransactionPlacement::survival});
}

}  // namespace Gonflo
