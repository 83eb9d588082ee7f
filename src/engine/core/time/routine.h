#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/time/time.h"

namespace Engine {

struct RoutineState;

/// A sequence in time, written as a coroutine. It does nothing until it is started by an owner or awaited by another
/// routine. Take parameters by value: references would dangle after the first wait. For the same reason a lambda
/// with captures must not be a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine can `co_await`; made by the functions below. Every wait lasts at least until the next frame, except
/// an `Until` that already holds.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, Seconds, RealSeconds, Condition, EndOfFrame };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}

private:
    friend class RoutineRunner;

    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
/// Goes on while the time scale is 0.
Wait RealSeconds(float seconds);
/// Tested once a frame. Capture the routine's locals by reference: they outlive the wait.
Wait Until(std::function<bool()> condition);
/// Resumes after this frame is drawn.
Wait EndOfFrame();

/// Names a started routine or a delayed call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// Runs `routine` up to its first wait, and on from there until it ends or `owner` is destroyed.
/// A component uses its own `StartRoutine`, which also ends when its object is deactivated.
RoutineHandle RunRoutine(const Tracked& owner, Routine routine);

/// Calls `call` after `seconds` unless `owner` is destroyed first. Deactivating the owner does not cancel it.
RoutineHandle CallAfter(const Tracked& owner, float seconds, std::function<void()> call,
                        TimeBase base = TimeBase::Scaled);

}  // namespace Engine
