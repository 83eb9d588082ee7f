#pragma once

#include <vector>

#include "engine/core/math/math.h"

namespace Drive {

/// A place to start a balloon.
struct Spot {
    Engine::Vec2 position;
    /// The diameter that fits there and can still rise to something worth reaching.
    float size;
};

/// The free places of the room about `origin`, as it stands now, the roomiest first.
std::vector<Spot> SurveyRoom(Engine::Vec2 origin);

/// Where the things that pop balloons will be, if each keeps bouncing or drifting as it does now.
class HazardForecast {
public:
    static constexpr float StepSeconds = 1.f / 30;

    explicit HazardForecast(float seconds);

    /// How long a balloon at `position` can go on growing from `size` untouched, as far as the forecast reaches.
    float SafeSeconds(Engine::Vec2 position, float size, float growth, float margin) const;

private:
    struct Track {
        float radius;
        /// One for each step.
        std::vector<Engine::Vec2> positions;
    };

    std::vector<Track> tracks;
    int steps;
};

}  // namespace Drive
