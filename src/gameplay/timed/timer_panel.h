#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Theme {
class ProgressBar;
}

namespace Gonflo {

/// A timed level's clock, over a bar on which each star marks the time that it needs.
class TimerPanel : public Engine::Component {
public:
    /// `starShares` are the stars' places along the bar, from 0 to 1.
    static TimerPanel& Build(Engine::Object& root, std::span<const float> starShares);

    void ShowTime(float seconds, float share);
    /// The stars above `index` shrink away, and the others come back.
    void ShowStars(int index);
    /// The clock turns pink, throbs for a moment and stays pink until the warning is rewound.
    void PlayWarning();
    /// Back to the clock's usual look, at once.
    void RewindWarning();
    /// The clock throbs.
    bool IsWarningPlaying() const;

private:
    void Update() override;

    Engine::Ref<Engine::Label> timeTxt;
    Engine::Ref<Engine::Object> clock;
    Engine::Ref<Theme::ProgressBar> progressBar;
    std::vector<Engine::Ref<Engine::Object>> starObjects;
    int starIndex = 0;
    bool warns = false;
    /// Since the warning began to play, in seconds.
    float warningAge = 0;
};

}  // namespace Gonflo
