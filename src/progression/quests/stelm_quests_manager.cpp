/*
 * Moves the saved state through the life of a chain: waiting, active, then completed or stopped by
 * its end time. Opening the map starts a chain or brings up a finished quest, released balloons
 * raise the progress, and a claim pays and steps on. Those steps save the state before they raise
 * OnUpdated, from which the screen and the widget redraw. The timed benefits run apart from the
 * chain, under a routine that checks them about once a second.
 */
#include "progression/quests/stelm_quests_manager.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/inventory_types.h"
#include "engine/platform/clock.h"
#include "framework/events/game_events.h"
#include "framework/injection/project_context.h"
#include "framework/inventory/inventory_manager.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/widgets/popup_turn.h"
#include "gameplay/flow/score/current_level.h"
#include "progression/quests/quests_screen.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/game_tracking.h"

using namespace Engine;

namespace Gonflo {

StelmQuestsManager& StelmQuestsManager::Build(Object& root) {
    auto& manager = root.Add<StelmQuestsManager>();
    Framework::Events().sagaMapEvent.Listen(manager, &StelmQuestsManager::OnSagaMapOpen);
    return manager;
}

Event<>& StelmQuestsManager::OnUpdated() {
    struct Updated : Event<> {};
    return Use<Updated>();
}

bool StelmQuestsManager::FeatureEnabled() {
    return ABTestHandlerSO::Instance().SIMPLIFIED_QUEST_SYSTEM;
}

void StelmQuestsManager::Inject(Framework::Injector& in) {
    in(inventoryManager);
}

void StelmQuestsManager::Awake() {
    // A completed chain is left alone, because its index equals the chain's length and the clamp
    // would pull it back to the last quest.
    if (state.active) {
        // The chain may have been edited since this was saved.
        state.currentQuest = Clamp(state.currentQuest, 0, int(settings.quests.size()) - 1);
        // Comes after the index is clamped, since ActiveQuest indexes with it, and before the
        // shown progress, which is limited by this value. A saved 12 on a quest cut to 10 balloons
        // becomes 10, and the quest counts as complete.
        state.questProgress = Clamp(state.questProgress, 0, ActiveQuest()->balloons);
        state.questShownProgress = Clamp(state.questShownProgress, 0, state.questProgress);
    }
    // The publisher forgets the mode between launches.
    if (NoAdsIsActive()) Publisher::Instance().SetNoAdsMode(true);
    StartRoutine(TimerObserver());
}

bool StelmQuestsManager::ReadyToStart() const {
    return FeatureEnabled() && !state.active && !state.completed && CurrentLevel::Get() >= settings.unlockLevel;
}

bool StelmQuestsManager::IsActiveQuestCompleted() const {
    // The test of `active` has to come first: ActiveQuest is null without it.
    return state.active && state.questProgress >= ActiveQuest()->balloons;
}

bool StelmQuestsManager::FreeBoosterIsActive() const {
    // The flag stays set until TimerObserver clears it, which happens a little after the end or on
    // the next launch, so the date is compared as well.
    return state.freeBooster && state.freeBoosterEndTime > Clock::Now();
}

bool StelmQuestsManager::NoAdsIsActive() const {
    return state.noAds && state.noAdsEndTime > Clock::Now();
}

void StelmQuestsManager::OnSagaMapOpen(bool open) {
    if (!open || !ShouldOpenScreenAfterLevel()) return;
    if (ReadyToStart()) StartChain();
    PopupTurn::Take(*SagaMapManager::Instance(), &QuestsScreen::Show);
}

void StelmQuestsManager::StartChain() {
    state.active = true;
    state.startTime = Clock::Now();
    state.endTime = state.startTime.AddHours(settings.duration);
    state.currentQuest = state.questProgress = state.questShownProgress = 0;
    state.Save();
    OnUpdated().Raise();
}

void StelmQuestsManager::OnBalloonSuccess(int value) {
    const Quest* quest = ActiveQuest();
    // The quest's size is the smallest value that counts: for a size of 8, an 8 or a 9 counts and
    // a 7 doesn't.
    if (!quest || value < quest->size) return;
    // Balloons beyond the goal are dropped; they don't carry over, as the next quest starts from
    // 0.
    state.questProgress = std::min(state.questProgress + 1, quest->balloons);
    state.Save();
    OnUpdated().Raise();
}

void StelmQuestsManager::ClaimRewards() {
    if (!IsActiveQuestCompleted()) return;
    // Paying comes before NextQuest, after which ActiveQuest would give the following quest, or
    // null at the end of the chain.
    Pay(ActiveQuest()->reward);
    NextQuest();
    // Paying has flushed, so without this a kill would let the reward be claimed again.
    Prefs::Flush();
}

void StelmQuestsManager::Pay(const QuestReward& reward) {
    switch (reward.type) {
        case QuestRewardType::Coin:
            CurrencyManager::Instance()->AddCoins(reward.amount, {TransactionPlacement::quests});
            break;
        case QuestRewardType::Ticket:
            // Added before the tracking call, which reads the balance from the inventory
            // afterwards.
            inventoryManager->AddAndSync(InventoryTypes::SpinWheelTickets, reward.amount);
            GameTracking::OnItemTransaction({TransactionPlacement::lucky_wheel}, TransactionItem::tickets,
                                            ItemType::soft_currency, TransactionType::In, reward.amount,
                                            inventoryManager->Get(InventoryTypes::SpinWheelTickets));
            break;
        case QuestRewardType::NoAds:
            // Set in memory here and written by the Save in NextQuest, which ClaimRewards calls
            // right after paying.
            state.noAds = true;
            state.noAdsEndTime = Clock::Now().AddHours(reward.amount);
            Publisher::Instance().SetNoAdsMode(true);
            break;
    }
}

void StelmQuestsManager::NextQuest() {
    // In a chain of 5 the index goes from 4 to 5 after the last quest, the test fails and the
    // chain is completed. The index stays at 5, which the screen reads as all rewards passed.
    if (++state.currentQuest < std::ssize(settings.quests)) {
        state.questProgress = state.questShownProgress = 0;
    } else {
        state.completed = true;
        state.active = false;
    }
    state.Save();
    OnUpdated().Raise();
}

// Raises no event; an open screen notices the booster through its own timer update.
void StelmQuestsManager::ActivateFreeBooster() {
    state.freeBooster = true;
    state.freeBoosterEndTime = Clock::Now().AddMinutes(settings.freeBoosterDuration);
    state.Save();
}

void StelmQuestsManager::CheckForEnd() {
    if (state.endTime >= Clock::Now()) return;
    // Leaves `completed` as it is, so a chain that ran out of time can pass ReadyToStart again.
    state.active = false;
    state.Save();
}

Routine StelmQuestsManager::TimerObserver() {
    for (;;) {
        co_await Seconds(1);
        // A set flag with a past date means that the time has run out. Clearing the flag makes the
        // event fire once and not at every tick.
        if (state.freeBooster && !FreeBoosterIsActive()) {
            state.freeBooster = false;
            state.Save();
            OnUpdated().Raise();
        }
        if (state.noAds && !NoAdsIsActive()) {
            state.noAds = false;
            state.Save();
            Publisher::Instance().SetNoAdsMode(false);
            OnUpdated().Raise();
        }
    }
}

}  // namespace Gonflo
