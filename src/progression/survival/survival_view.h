#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class SurvivalEntryScreen;
class SurvivalFinalRewardPopup;
class SurvivalProgressScreen;
class SurvivalTicketPopup;
class SurvivalVictoryScreen;

/// Shows the screen that fits the state of the run, and takes the player's choices to `SurvivalModeManager`.
class SurvivalView : public Engine::Component {
public:
    static SurvivalView& Build(Engine::Object& root);

    /// Reads the run again. Call it whenever the page comes into view.
    void Open();
    void JoinSurvivalModeButtonClicked();
    /// Asks first; once `confirmed`, it ends the run and grants nothing.
    void LeaveSurvivalModeButtonClicked(bool confirmed);
    void DisplayTicketPopup();
    /// Asks whether the player really wants to leave the run.
    void DisplayFinalRewardPopUp();
    /// After a defeat: a video, and then the same round again.
    void Continue();
    void GiveUp(bool getReward);
    void VictoryClaimPrize();

private:
    void Start() override { Open(); }
    void DisplayCurrentState();
    /// Shows the coins of the reward that is about to be paid on their way to the counter.
    void FlyCoins() const;

    Engine::Ref<SurvivalEntryScreen> entryScreen;
    Engine::Ref<SurvivalProgressScreen> progressScreen;
    Engine::Ref<SurvivalVictoryScreen> victoryScreen;
    Engine::Ref<SurvivalFinalRewardPopup> finalRewardPopup;
    Engine::Ref<SurvivalTicketPopup> ticketPopup;
};

}  // namespace Gonflo
