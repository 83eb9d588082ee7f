#pragma once

#include <cstdint>

#include "app/launch.h"
#include "drive/census.h"
#include "drive/event_log.h"
#include "engine/core/world.h"
#include "engine/platform/date_time.h"

namespace Drive {

/// One launch of the game with no window, on a clock that moves only with the frames that it is told to run.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    Driver(const Gonflo::LaunchOptions& options, std::uint64_t seed, Engine::DateTime clock);

    /// In the background an app gets no frames, so there only the wall clock moves.
    void RunFrames(std::int64_t count);
    /// Presses and lifts at that screen point, over a few frames.
    void Tap(Engine::Vec2 point);

    Engine::World world;
    EventLog events;
    CensusLog census;
};

/// Between the engine's screen points, from the bottom left, and a screenshot's, from the top left.
Engine::Vec2 FlipY(Engine::Vec2 point);

}  // namespace Drive
