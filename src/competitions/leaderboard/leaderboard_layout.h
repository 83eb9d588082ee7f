#pragma once

#include <functional>

#include "competitions/leaderboard/leaderboard_layout_ui.h"
#include "engine/core/time/routine.h"

namespace Gonflo {

/// The list of ranks around the player's, and the climb through it. Add it to a UI object about 790 wide and an odd
/// number of rows high.
class LeaderboardLayout : public Engine::UiComponent {
public:
    /// The climb is over, and the new rank is about to show.
    Engine::Event<> rankUpdated;
    /// Holds a climb that has not begun.
    bool paused = false;

    LeaderboardLayout();

    /// The height at which that many rows fit.
    float HeightOf(int rows) const { return layoutUI.Pitch() * float(rows); }
    /// For the next show.
    void SetPlayerInfo(LeaderboardPlayerInfo info) { playerInfo = std::move(info); }
    int GetPlayerRank() const { return rankLogic.GetPlayerRank(); }

    /// Climbs to the rank that the new score earns, saves it, and calls back.
    void Show(int previousScore, int newScore, std::function<void()> onComplete);
    /// Shows the standing as it is. Reports nothing and saves nothing.
    void ShowNoAnim(int score);
    /// Stops a show where it is, without its callback. Its new rank is saved all the same.
    void Hide();
    bool IsAnimating() const { return isAnimating; }

private:
    void OnDisable() override { EndShow(); }
    void EndShow();
    void SendEvent(std::string eventName) const;

    Engine::Routine Launch(std::function<void()> onComplete);
    Engine::Routine Climb();
    Engine::Routine PassContestants();
    /// Slides rows down by `distance`, while the player's row goes to `playerScale`.
    Engine::Routine Move(LeaderboardLayoutUI::Slots slots, float distance, float playerScale, float seconds);

    const LeaderboardData data = LeaderboardData::Load();
    LeaderboardRankLogic rankLogic{data.rankData};
    LeaderboardLayoutUI layoutUI{rect, data, rankLogic};
    LeaderboardPlayerInfo playerInfo;
    Engine::RoutineHandle show;
    bool isAnimating = false;
};

}  // namespace Gonflo
