#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/time/routine.h"

namespace Engine {

struct RoutineState {
    Ref<const Tracked> owner;
    std::optional<Routine> outermost;
    /// The routines that await one another, the innermost last.
    std::vector<Routine::Frame> stack;
    /// Lives in the innermost frame; null while that frame can run.
    const Wait* wait = nullptr;
    std::int64_t waitFrame = 0;
    double dueAt = 0;
    bool executing = false;
    bool stopped = false;

    void Stop();
};

/// Keeps the started routines and resumes them when their waits are over. Only the core uses it.
class RoutineRunner {
public:
    RoutineHandle Start(const Tracked& owner, Routine routine);
    /// `moment` is `Frame`, which also serves the timed waits and conditions, or `EndOfFrame`.
    void ResumeDue(Wait::Kind moment);
    void StopAll();

private:
    static bool IsDue(const RoutineState& state, Wait::Kind moment);
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> running;
};

}  // namespace Engine
