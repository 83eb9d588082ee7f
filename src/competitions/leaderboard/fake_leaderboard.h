#pragma once

#include "framework/ui/ui_screen.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Gonflo {

class MBTweenAnimation;
class MBTweenAnimationComposite;

class Leaderboard;

/// The backdrop and the card of a win, on which the level's coins carry the player up the ranks. It opens unseen, and
/// appears with the first show. The coins join the cumulative score when their show ends, which closing also does.
class FakeLeaderboard : public Framework::UIScreen<> {
public:
    static FakeLeaderboard& Build(Engine::Object& root);

    /// Shows the climb that the level's coins earn. `starsToSpawn` only says how many icons fly.
    void DOMoveStarsToLeaderboard(int starsToSpawn);
    /// Ends that show and starts one for a further `starAmount`. `callback` may be empty, and comes near its end.
    void MoveStarsFromX5ToLeaderboard(int starAmount, const Engine::RectTransform& startPos, Callback callback);
    /// The next show starts from the rank of a new player.
    static void ResetLeaderBoard();

private:
    void OnOpening() override;
    void OnClosing() override;
    void OnApplicationQuit() override { EndShow(); }

    void Appear();
    /// The climb that `points` earn, which join the cumulative score when it ends.
    void ShowLeaderboard(int points);
    void EndShow();
    void ShowStanding(bool shown);
    void FlyStars(const Engine::RectTransform& start, int count);
    Engine::Routine ClimbWhenStarsLand();
    Engine::Routine ShowMultiplied(int starAmount, Callback callback);
    static void AddScore(int points);

    Engine::Ref<Engine::CanvasGroup> content;
    Engine::Ref<Engine::Object> card;
    /// Fades the backdrop in and grows the card, in real time.
    Engine::Ref<MBTweenAnimation> appearance;
    Engine::Ref<Leaderboard> leaderboard;
    /// Fills the card once the list has gone.
    Engine::Ref<Engine::Object> standing;
    Engine::Ref<Engine::Label> standingRank;
    Engine::Ref<MBTweenAnimationComposite> standingAnimation;
};

}  // namespace Gonflo
