/*
 * Runs coroutines that wait on frames, clocks or conditions. A RoutineState holds a stack of
 * frames in which an awaited routine sits above its caller; Resume works on the top one until a
 * Wait is recorded, the stack empties or the routine is stopped. ResumeDue is given a moment of
 * the frame, resumes what is due then and stops routines whose owner is gone.
 */
#include "engine/core/time/routine.h"

#include "engine/core/log.h"
#include "engine/core/time/routine_runner.h"
#include "engine/core/time/timeline.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

/// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double TimeTolerance = 1e-5;

double NowFor(Wait::Kind kind) {
    const Timeline& time = Use<Timeline>();
    return kind == Wait::Kind::Seconds ? time.now : time.unscaledNow;
}

// Takes both by value, so that they live in the coroutine's frame through the wait; references
// would dangle once CallAfter has returned.
Routine CallAfterWait(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

}  // namespace

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::await_suspend(Frame caller) {
    frame.promise().state = caller.promise().state;
    frame.promise().state->stack.push_back(frame);
}

// Hands a failure of the awaited routine on to its caller or, for the outermost one, to the guard
// in Resume.
void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame caller) {
    RoutineState& state = *caller.promise().state;
    state.wait = this;
    state.waitFrame = Time::FrameCount();
    // Seconds(1) begun at 2 is due at 2.99999, so a clock that rounding left at 2.999999 still
    // counts.
    state.dueAt = NowFor(kind) + seconds - TimeTolerance;
}

Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->stopped && routine->owner;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->Stop();
}

RoutineHandle RunRoutine(const Tracked& owner, Routine routine) {
    return Use<RoutineRunner>().Start(owner, std::move(routine));
}

RoutineHandle CallAfter(const Tracked& owner, float seconds, std::function<void()> call, TimeBase base) {
    return RunRoutine(
        owner, CallAfterWait(base == TimeBase::Scaled ? Seconds(seconds) : RealSeconds(seconds), std::move(call)));
}

void RoutineState::Stop() {
    if (stopped) return;
    stopped = true;
    // A frame cannot be destroyed while it is running, so a routine that stops itself is freed by
    // Resume once control is back there.
    if (!executing) outermost.reset();
}

RoutineHandle RoutineRunner::Start(const Tracked& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(owner);
    routine.frame.promise().state = state.get();
    state->stack.push_back(routine.frame);
    state->outermost.emplace(std::move(routine));
    running.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineRunner::ResumeDue(Wait::Kind moment) {
    // Routines started during the loop are left out: Start has already run them up to their first
    // wait.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        RoutineState& state = *running[i];
        if (!state.owner) state.Stop();
        if (state.stopped) continue;
        // A condition that throws would throw again every frame.
        bool due = false, failed = true;
        Log::Guarded([&] {
            due = IsDue(state, moment);
            failed = false;
        });
        if (failed) state.Stop();
        if (due) Resume(state);
    }
    std::erase_if(running, [](const auto& state) { return state->stopped; });
}

void RoutineRunner::StopAll() {
    for (const auto& state : std::exchange(running, {})) state->Stop();
}

bool RoutineRunner::IsDue(const RoutineState& state, Wait::Kind moment) {
    using enum Wait::Kind;
    const Wait& wait = *state.wait;
    if (wait.kind == EndOfFrame) return wait.kind == moment;
    // A wait other than EndOfFrame skips the frame it began in, so even Seconds(0) or a condition
    // that already holds lasts until a later one.
    if (moment != Frame || state.waitFrame == Time::FrameCount()) return false;
    if (wait.kind == Condition) return wait.condition();
    return wait.kind == Frame || NowFor(wait.kind) >= state.dueAt;
}

void RoutineRunner::Resume(RoutineState& state) {
    state.wait = nullptr;
    state.executing = true;
    while (!state.stopped && !state.wait && !state.stack.empty()) {
        // Kept apart from the stack, as resuming may push an awaited routine; the caller's frame
        // is then not done and stays beneath it.
        const Routine::Frame frame = state.stack.back();
        frame.resume();
        if (frame.done()) state.stack.pop_back();
    }
    state.executing = false;

    if (state.stack.empty()) {
        Log::Guarded([&] { state.outermost->await_resume(); });
        state.stopped = true;
    }
    if (state.stopped) state.outermost.reset();
}

}  // namespace Engine
