#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"

namespace Engine {
class Box;
class Image;
class Label;
}  // namespace Engine

namespace Theme {
class Counter;
}

namespace Gonflo {

class DailyRewardRewardInfo;

/// One round of a run, with all that the player has once it is won.
class SurvivalStep : public Engine::Component {
public:
    static constexpr Engine::Vec2 Size{860, 140};

    static SurvivalStep& Build(Engine::Object& root);

    /// Shows that step of the present run as won, next or still to come.
    void Init(int stepIndex, std::span<const DailyRewardRewardInfo> rewards);
    /// As a prize on its own, which carries no tick.
    void InitAsPrize(int stepIndex);

private:
    void SetState(bool isWon, bool isNext);

    Engine::Ref<Engine::Box> border;
    Engine::Ref<Engine::Image> stepIcon;
    Engine::Ref<Engine::Label> number;
    Engine::Ref<Engine::Object> ray;
    Engine::Ref<Engine::Object> completedSign;
    std::vector<Engine::Ref<Theme::Counter>> rewardTiles;
};

}  // namespace Gonflo
