#pragma once

#include "engine/platform/date_time.h"

/// The wall clock. Until `FollowSystem` is called it starts at 2027-01-15 10:00 UTC and moves only with frames.
namespace Engine::Clock {

DateTime UtcNow();
/// In local time.
DateTime Now();
/// The local midnight that began this day.
DateTime Today();
inline std::int64_t UnixSeconds() {
    return UtcNow().ToUnixSeconds();
}

void FollowSystem();
/// From now on the clock moves only with frames, starting here.
void Set(DateTime now);
/// Moves the clock, forward or back, without a frame.
void Skip(TimeSpan span);

}  // namespace Engine::Clock
