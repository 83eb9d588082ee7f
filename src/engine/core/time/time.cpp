/*
 * Moves the shared Timeline and answers the Time functions from it. BeginFrame runs first in a
 * frame: it feeds the unscaled clock in full, the scaled clock with a capped and scaled length,
 * and the backlog with that scaled length. TakeFixedStep then drains the backlog one step per call
 * until it returns false.
 */
#include "engine/core/time/time.h"

#include "engine/core/time/timeline.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

/// A frame this close to the fixed step counts as exactly one, or a display's jitter would skip and double steps.
constexpr float StepSnap = 0.002f;
constexpr float ShortestFixedDelta = 0.001f;
constexpr float HighestScale = 100;

}  // namespace

void Timeline::BeginFrame(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    unscaledNow += seconds;
    // The cap comes before the scale: at scale 2 with a maximum of 0.25, a frame of 1 second moves
    // scaled time by 0.5.
    delta = std::min(seconds, maximumDelta) * scale;
    now += delta;
    // Without the test for a positive delta, a stopped clock could snap to a very short fixed step
    // and keep simulating.
    backlog += delta > 0 && std::abs(delta - fixedDelta) < StepSnap ? fixedDelta : delta;
}

bool Timeline::TakeFixedStep() {
    // The small tolerance lets a backlog that rounding left just short of a step still count. The
    // last, failing call also clears the flag, which turns Delta back to the frame's length.
    inFixedStep = backlog >= fixedDelta - 1e-7;
    if (inFixedStep) backlog -= fixedDelta;
    return inFixedStep;
}

namespace Time {

float Delta() {
    const Timeline& time = Use<Timeline>();
    return time.inFixedStep ? time.fixedDelta : time.delta;
}

float UnscaledDelta() {
    return Use<Timeline>().unscaledDelta;
}

float Delta(TimeBase base) {
    return base == TimeBase::Scaled ? Delta() : UnscaledDelta();
}

float Now() {
    return float(Use<Timeline>().now);
}

float UnscaledNow() {
    return float(RealNow());
}

double RealNow() {
    return Use<Timeline>().unscaledNow;
}

float SinceSceneLoad() {
    const Timeline& time = Use<Timeline>();
    return float(time.now - time.sceneLoadedAt);
}

std::int64_t FrameCount() {
    return Use<Timeline>().frame;
}

float Scale() {
    return Use<Timeline>().scale;
}

void SetScale(float scale) {
    // With 0 as the first argument of max, a NaN scale ends up as 0.
    Use<Timeline>().scale = std::min(std::max(0.f, scale), HighestScale);
}

float FixedDelta() {
    return Use<Timeline>().fixedDelta;
}

void SetFixedDelta(float seconds) {
    Use<Timeline>().fixedDelta = std::max(ShortestFixedDelta, seconds);
}

void SetMaximumDelta(float seconds) {
    Use<Timeline>().maximumDelta = std::max(FixedDelta(), seconds);
}

}  // namespace Time
}  // namespace Engine
