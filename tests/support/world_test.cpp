/*
 * Collects the log entries written during a test and moves the world on in fixed steps of a
 * sixtieth of a second, so that runs do not depend on the clock. It also prints glm vectors for
 * failing checks.
 */
#include "support/world_test.h"

using namespace Engine;

namespace Testing {

WorldTest::WorldTest() {
    Log::Written().Subscribe(*this, [this](const Log::Entry& entry) { log.push_back(entry); });
}

WorldTest::~WorldTest() {
    // A test that provokes an exception must have taken it by now.
    EXPECT_THAT(TakeLog(Log::Level::Exception), testing::IsEmpty());
    Expire();
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(FrameSeconds);
}

void WorldTest::RunSeconds(float seconds) {
    // Rounds to whole frames: 0.1 seconds are 6 frames.
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

std::vector<std::string> WorldTest::TakeLog(Log::Level level) {
    std::vector<std::string> messages;
    // The predicate also collects, in one pass; entries of other levels stay for a later call.
    std::erase_if(log, [&](const Log::Entry& entry) {
        if (entry.level == level) messages.push_back(entry.message);
        return entry.level == level;
    });
    return messages;
}

}  // namespace Testing

void glm::PrintTo(const vec2& vector, std::ostream* out) {
    *out << fmt::format("({}, {})", vector.x, vector.y);
}

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
