/*
 * Turns authored lock values into those used in play: Accumulate chains the locks up a stack, and
 * the other two rescale a single value to a multiple of 5.
 */
#include "gameplay/flow/manager/lock_values.h"

#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/locks/ropes/rope.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo::LockValues {
namespace {

constexpr int TopLockRelief = 100;
/// A lock with nothing to pay could be neither won nor lost.
constexpr int LeastValue = 1;
constexpr float MergeGrowth = 0.4f;
constexpr float MergeGrowthLevels = 20;

/// The products here are rounded to single precision on purpose: 1.8 times 100 has to be 180.
int ScaledDownToFives(int value, float factor) {
    // The integer division drops the remainder: 37 at a factor of 1.2 gives 44, then 40.
    return TruncateToInt(factor * float(value)) / 5 * 5;
}

}  // namespace

void Accumulate(const std::vector<RopeBase*>& locks) {
    float zoom = 1;
    for (std::size_t index = 1; index < locks.size(); ++index) {
        zoom *= GameManager::LevelZoomCoef;
        RopeBase& lock = *locks[index];
        // With a zoom coefficient of 2, three locks of 50 become 50, 150 and 350. A forced lock
        // keeps its value, and the next one builds on it.
        if (!lock.forceValue)
            lock.value = SaturatingAdd(locks[index - 1]->value, TruncateToInt(zoom * float(lock.value)));
    }
    // Taken off before the final scaling, whose minimum catches a rope that this leaves below 1.
    if (locks.size() >= 2 && !locks.back()->forceValue) locks.back()->value -= TopLockRelief;

    for (RopeBase* lock : locks)
        if (dynamic_cast<Rope*>(lock))
            lock->value =
                std::max(RoundToInt(ABTestHandlerSO::Instance().LOCK_VALUE_COEF() * float(lock->value)), LeastValue);
}

int ForHardRoom(int value) {
    return std::max(ScaledDownToFives(value, ABTestHandlerSO::Instance().hardLvls.hardRopeValueFactor), LeastValue);
}

int ForMerge(int value, int level) {
    // At level 11 growth is half done, so 100 becomes 120; from level 21 it stays at 140.
    return ScaledDownToFives(value, 1 + MergeGrowth * Clamp01(float(level - 1) / MergeGrowthLevels));
}

}  // namespace Gonflo::LockValues
