/*
 * Tells the time as an origin plus what has elapsed on a source. `Now` and `Today` both derive
 * from `UtcNow`, so `Set` and `Skip`, which move the origin, reach all three.
 */
#include "engine/platform/clock.h"

#include <chrono>

#include "engine/core/time/time.h"
#include "engine/core/world.h"

namespace Engine::Clock {
namespace {

/// The clock reads `origin` plus what has elapsed on its source: the system's clock, or the frames.
struct State {
    bool followsSystem = false;
    DateTime origin = DateTime(2027, 1, 15, 10, 0, 0, DateKind::Utc);

    TimeSpan Elapsed() const {
        if (!followsSystem) return TimeSpan::FromSeconds(Time::RealNow());
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
        return TimeSpan(std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
    }
};

}  // namespace

DateTime UtcNow() {
    const State& state = Use<State>();
    return state.origin + state.Elapsed();
}

DateTime Now() {
    return UtcNow().ToLocalTime();
}
DateTime Today() {
    return Now().Date();
}

void FollowSystem() {
    // The system's clock counts from the Unix epoch, so the origin must be that too.
    Use<State>() = {.followsSystem = true, .origin = DateTime::UnixEpoch()};
}

void Set(DateTime now) {
    State& state = Use<State>();
    // Has to come before `Elapsed`, which would otherwise still read the system's clock. Taking
    // the elapsed time off makes `UtcNow` start at exactly `now`.
    state.followsSystem = false;
    state.origin = now.ToUniversalTime() - state.Elapsed();
}

void Skip(TimeSpan span) {
    // Works with either source, and a negative span turns the clock back.
    Use<State>().origin += span;
}

}  // namespace Engine::Clock
