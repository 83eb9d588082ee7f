#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/json_printer.h"

namespace Testing {

/// A fresh world for each test. An exception in the log fails the test unless the test takes it with `TakeLog`.
class WorldTest : public testing::Test, public Engine::Tracked {
protected:
    static constexpr float FrameSeconds = 1.f / 60;

    WorldTest();
    ~WorldTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// The messages of that level since the last call.
    std::vector<std::string> TakeLog(Engine::Log::Level level);

    Engine::World world;

private:
    std::vector<Engine::Log::Entry> log;
};

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace Testing

namespace glm {
void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);
}  // namespace glm
