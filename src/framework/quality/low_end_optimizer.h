#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Gonflo {

enum class PerfLevel { NONE, LOW, NORMAL };

/// Starts the automatic graphics quality and follows its level. There is at most one, and it lasts for the run.
class LowEndOptimizer : public Engine::Component {
public:
    /// The game's quality mechanism.
    struct AutoQuality {
        /// Off, the optimiser removes itself as it wakes.
        bool enabled = true;
        Engine::Event<int>& changed;
        std::function<void()> init;
        std::function<int()> level;
    };

    explicit LowEndOptimizer(AutoQuality autoQuality) : autoQuality(std::move(autoQuality)) {}

    /// Null when there is none.
    static LowEndOptimizer* Instance();
    /// Applies the performance mode again, if there is an optimiser.
    static void DoTransitionLogic();

    PerfLevel CurrPerf() const { return currPerf; }
    /// Every level draws every frame.
    void DOSwitchPerformance(PerfLevel perf);
    void SwitchPerformance(PerfLevel newPerf) { currPerf = newPerf; }
    void QualityChanged(int newQuality) { SwitchPerformance(PerfLevel(newQuality + 1)); }
    /// Draws at that share of the screen's full resolution.
    void SetScreenRes(float value);

private:
    void Awake() override;
    void Start() override;

    AutoQuality autoQuality;
    PerfLevel currPerf = PerfLevel::NONE;
};

}  // namespace Gonflo
