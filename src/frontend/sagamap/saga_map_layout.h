#pragma once

#include "engine/core/math/math.h"

/// Where the nodes stand: x from the middle of the column, y from its bottom.
namespace Gonflo::SagaMapLayout {

inline constexpr float Pitch = 240;
/// The first island floats clear of the clouds.
inline constexpr float BottomMargin = 320;
inline constexpr float TopMargin = 260;

inline Engine::Vec2 PositionOf(int level) {
    // Neighbours are always far enough apart for an island to hang beside the balloon below it.
    constexpr float Sway[] = {0, -180, 5, 185, -5, -185, -5, 175};
    return {Sway[Engine::Wrap(level - 1, int(std::size(Sway)))], BottomMargin + Pitch * float(level - 1)};
}

inline Engine::Vec2 StepFrom(int level) {
    return PositionOf(level + 1) - PositionOf(level);
}

inline bool IsInMiddle(int level) {
    return level % 2 == 1;
}

/// The x, from the node, of the free sky at its height.
inline float BesideNode(int level) {
    const float towardsNext = Engine::Sign(StepFrom(level).x);
    return IsInMiddle(level) ? -towardsNext * 225 : towardsNext * 320;
}

}  // namespace Gonflo::SagaMapLayout
