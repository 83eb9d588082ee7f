#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace Testing {

/// Tells a thread that waits on what never comes (the writer of a pipe, say) from one that a busy machine slows: the
/// first gets no processor time at all, the second still gets some, however little.
class StallWatch {
public:
    /// Watches the main thread of `process`, or the thread `thread` of it.
    StallWatch(pid_t process, float idleSeconds, pid_t thread = 0);

    /// Whether the thread has run for none of the last `idleSeconds`. A thread that has ended has not stalled.
    bool Stalled();

private:
    using Clock = std::chrono::steady_clock;

    /// The processor time that it has had so far, in clock ticks; none once it has gone.
    std::optional<long long> Ticks() const;

    std::string statPath;
    std::chrono::duration<float> idle;
    std::optional<long long> ticks;
    Clock::time_point lastRan = Clock::now();
};

}  // namespace Testing
