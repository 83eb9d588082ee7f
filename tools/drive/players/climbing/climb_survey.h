#pragma once

#include <functional>
#include <span>

#include "engine/core/core.h"

namespace Gonflo {
class ClimbingGame;
class Patrol;
}  // namespace Gonflo

namespace Drive {

/// The hazards near the balloon of a climbing game, and where they are heading.
class ClimbSurvey {
public:
    explicit ClimbSurvey(const Gonflo::ClimbingGame& game);

    /// The gap between the balloon, were it there after that long, and the nearest hazard.
    float Clearance(Engine::Vec2 point, float seconds) const;
    /// 0 where there is room to spare, and rising steeply as the gap closes.
    float Danger(Engine::Vec2 point, float seconds) const;

private:
    /// A box, grown by a radius.
    struct Hazard {
        Engine::Rect core;
        float radius;
        const Gonflo::Patrol* patrol;
    };

    std::vector<Hazard> hazards;
    float balloonRadius;
};

/// A climber changes lane by one of `moves` in each of `steps`, from lane 0, and pays `cost(step, lane)` on arriving.
/// Steps count from 1. Gives the first move of the cheapest way; among equals, the one listed first.
int BestFirstMove(int steps, std::span<const int> moves, const std::function<float(int, int)>& cost);

}  // namespace Drive
