#pragma once

#include <cstdint>

namespace Engine {

/// The state behind `Time`. Only the core moves it.
struct Timeline {
    float scale = 1;
    float fixedDelta = 1.f / 60;
    float maximumDelta = 1.f / 3;

    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double sceneLoadedAt = 0;
    std::int64_t frame = 0;

    /// Scaled time that no fixed step has simulated yet.
    double backlog = 0;
    bool inFixedStep = false;

    void BeginFrame(float seconds);
    /// Takes one fixed step out of the backlog, if it holds one.
    bool TakeFixedStep();
};

}  // namespace Engine
