#pragma once

#include "framework/utility/scene_instance.h"
#include "startup/config/test_behaviour.h"

namespace Gonflo {

class TimeOfferPopup;
class TimerPanel;

/// The countdown of a timed level, and the stars that the time left is worth. It is part of the top bar and lasts for
/// the run; where levels are not timed it stays hidden and its clock never runs.
class TimeLevelCounter : public TestBehaviour, public Framework::SceneInstance<TimeLevelCounter> {
public:
    static constexpr float StartSeconds = 50;
    static constexpr float SecondsPerUpgrade = 2;
    static constexpr float SecondsBetweenRooms = 15;

    /// `root` is the top bar's safe area. The offer covers all of `screen`.
    static TimeLevelCounter& Build(Engine::Object& root, Engine::Object& screen);

    /// Whether the clock stands in for the moves counter.
    static bool ReplacesMoves();

    float TimeLeft() const { return timeLeft; }
    bool IsOutOfTime() const { return timeLeft <= 0; }
    /// The best star still held, from 0. The first is never lost.
    int StarIndex() const { return starIndex; }
    /// The clock and its stars in the top bar.
    Engine::Object& Panel() const;

    /// Winds the clock for a new level, and leaves it stopped.
    void SetTimerWithLevel();
    /// Lets the clock run, or stops it. It never runs in a mini-game, nor once the last lock has broken.
    void SetGameStarted(bool started);
    /// Stops the clock and hides it.
    void LevelFinished();

    /// Time that is added to the total also moves the stars' thresholds.
    void AddTime(float seconds, bool addToTotalTime);
    void ConsumeTime(float seconds);
    void OnBalloonDestroyed();
    /// The offer was taken: its time replaces what was left.
    void RewardAdditionalTime();
    /// The offer was refused: the warning is rewound, but does not play again before the next set-up or reward.
    void ResetTimerAnimations();

private:
    bool IsEnabled() const override;
    void Initialize() override;
    void Update() override { ConsumeTime(Engine::Time::Delta()); }

    void SetTimeLeft(float seconds);

    Engine::Ref<TimerPanel> panel;
    Engine::Ref<TimeOfferPopup> timePopup;
    float timeLeft = StartSeconds;
    float totalTime = StartSeconds;
    int starIndex = 0;
    bool isGameStarted = false;
    /// The warning has played since the level was set up or the last reward.
    bool animationPlayed = false;
    /// The last lock has broken: nothing restarts the clock until the next level is set up.
    bool levelEnded = false;
};

}  // namespace Gonflo
