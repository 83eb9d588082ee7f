#include <set>

#include "play/play_test.h"

// What the game says between two rooms stays off the balloons, which gather under the lock that they just broke and
// ride up with the camera, and off the enemies of the room that the climb brings down: at a narrow, a tall and a wide
// screen, from the break to the end of the climb.
namespace {

using Testing::Json;

struct Box {
    float x, y, width, height;
};

Box BoxOf(const Json& box) {
    return {box["x"].As<float>(), box["y"].As<float>(), box["width"].As<float>(), box["height"].As<float>()};
}

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Whether the balloon's circle, in screenshot pixels, reaches into the box.
bool Covers(const Box& box, const Json& balloon) {
    const float radius = balloon["diameter"].As<float>() / 2;
    const float x = balloon["x"].As<float>(), y = balloon["y"].As<float>();
    const float nearX = std::clamp(x, box.x, box.x + box.width), nearY = std::clamp(y, box.y, box.y + box.height);
    return (nearX - x) * (nearX - x) + (nearY - y) * (nearY - y) < radius * radius;
}

class RoomChangeWordsTest : public Testing::PlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(RoomChangeWordsTest, KeepOffTheBalloons) {
    Boot({.level = 2, .size = GetParam()});
    Wait(3);
    std::set<std::string> seen;
    // The first lock breaks within a few balloons; two room changes show both words twice.
    for (int step = 0; step < 200 && LevelState()["room"].As<int>() < 3; ++step) {
        Do(Phase() == "climbing" ? "wait 0.1" : "playfor 0.1");
        const Json state = State();
        if (state["level"]["phase"] != "climbing") continue;
        const Json layout = Do("layout");
        std::vector<Json> enemies;
        for (const Json& box : layout["boxes"].Items())
            if (box["kind"] == "face" && box["what"] == "the enemy") enemies.push_back(box);
        for (const Json& box : layout["boxes"].Items()) {
            const std::string what = box["what"].As<std::string>();
            if (what != "STEP CLEARED" && what.find("MOVES!") == std::string::npos) continue;
            seen.insert(what);
            const Box rect = BoxOf(box);
            for (const Json& balloon : state["level"]["balloons"].Items())
                EXPECT_FALSE(Covers(rect, balloon)) << '"' << what << "\" " << box.Dump() << " lies on the balloon "
                                                    << balloon.Dump() << " in room " << state["level"]["room"].Dump();
            for (const Json& enemy : enemies)
                EXPECT_FALSE(Overlap(rect, BoxOf(enemy)))
                    << '"' << what << "\" " << box.Dump() << " lies on the enemy " << enemy.Dump() << " in room "
                    << state["level"]["room"].Dump();
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"STEP CLEARED", "+ 4 MOVES!"}));
}

INSTANTIATE_TEST_SUITE_P(, RoomChangeWordsTest, testing::Values("540x960", "450x1050", "720x960", "414x896"),
                         [](const auto& info) {
                             std::string size = info.param;
                             std::ranges::replace(size, 'x', '_');
                             return size;
                         });

}  // namespace
