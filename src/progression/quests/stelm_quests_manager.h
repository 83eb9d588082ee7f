#pragma once

#include "engine/core/event.h"
#include "framework/forward.h"
#include "framework/injection/injectable.h"
#include "framework/utility/singleton_mb.h"
#include "progression/quests/quests_settings.h"
#include "progression/quests/quests_state.h"

namespace Gonflo {

/// Runs the chain of quests: counts balloons, pays rewards, and keeps the free booster and the earned time without
/// ads. It lasts for the run.
class StelmQuestsManager : public Framework::SingletonMB<StelmQuestsManager>, public Framework::Injectable {
public:
    static StelmQuestsManager& Build(Engine::Object& root);
    /// After the chain starts, counts a balloon or moves on, and when a timed benefit runs out.
    static Engine::Event<>& OnUpdated();
    /// It only gates the start: a chain that is running goes on without it.
    static bool FeatureEnabled();

    const QuestsSettings& Settings() const { return settings; }
    QuestsState& State() { return state; }
    /// Null unless the chain is running.
    const Quest* ActiveQuest() const { return state.active ? &settings.quests[state.currentQuest] : nullptr; }
    bool ReadyToStart() const;
    bool IsActiveQuestCompleted() const;
    bool ShouldOpenScreenAfterLevel() const { return ReadyToStart() || IsActiveQuestCompleted(); }
    bool FreeBoosterIsActive() const;
    bool NoAdsIsActive() const;

    void OnSagaMapOpen(bool open);
    /// For every balloon that the player releases.
    void OnBalloonSuccess(int value);
    /// Pays the active quest's reward and moves on. Nothing happens unless that quest is complete.
    void ClaimRewards();
    void ActivateFreeBooster();
    /// Stops a chain whose time is over, even one with a reward waiting. The next visit to the map starts it afresh.
    void CheckForEnd();

    void Inject(Framework::Injector& in) override;

private:
    void Awake() override;
    void StartChain();
    void Pay(const QuestReward& reward);
    void NextQuest();
    Engine::Routine TimerObserver();

    QuestsSettings settings = QuestsSettings::Load();
    QuestsState state;
    Framework::InventoryManager* inventoryManager = nullptr;
};

}  // namespace Gonflo
