/*
 * Sleeps in each update for the time by which the frame fell short of its budget.
 */
#include "framework/quality/frame_rate_limiter.h"

#include <chrono>
#include <thread>

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float LowestCap = 4;
constexpr float Uncapped = 60;

}  // namespace

int FrameRateLimiter::SleepMilliseconds(float frameSeconds) const {
    if (maxFrames >= Uncapped) return 0;
    // At a cap of 30, a 20 ms frame leaves 33.3 - 20, cut to 13 ms.
    return std::max(0, TruncateToInt(1000.0 / std::max(maxFrames, LowestCap) - frameSeconds * 1000));
}

void FrameRateLimiter::Update() {
    maxFrames = std::max(maxFrames, LowestCap);
    std::this_thread::sleep_for(std::chrono::milliseconds(SleepMilliseconds(Time::UnscaledDelta())));
}

}  // namespace Gonflo
