/*
 * Paces a callback by the clock, as a coroutine that resumes at the end of frames.
 */
#include "geometry/spawning/transition_helper.h"

using namespace Engine;

namespace Gonflo::TransitionHelper {

Routine Transition(float totalTime, std::function<void(float)> transition, std::function<void()> callback) {
    const float start = Time::Now();
    while (totalTime > 0) {
        co_await EndOfFrame();
        if (Time::Now() > start + totalTime) break;
        transition((Time::Now() - start) / totalTime);
    }
    // Also reached, without a wait, for a total time of 0 or less.
    transition(1);
    if (callback) callback();
}

}  // namespace Gonflo::TransitionHelper
