#include <set>

#include "play/play_test.h"

// While the camera travels over the rooms, in the opening pan and in each climb, the rooms' padlocks pass up behind the
// top bar, and as a climb sets off the room ahead, its enemy or the chest comes down under it; the level's title and
// the rooms' dots step aside for them, at every screen.
namespace {

using Testing::Json;

class TravellingCameraTest : public Testing::PlayTest, public testing::WithParamInterface<const char*> {
protected:
    void Look(const std::string& moment) {
        for (const std::string& fault : Do("layout")["faults"].As<std::vector<std::string>>())
            if (fault.find("Level 13") != std::string::npos || fault.find("rooms' dots") != std::string::npos)
                if (seen.insert(fault).second) ADD_FAILURE() << GetParam() << ", " << moment << ": " << fault;
    }

    std::set<std::string> seen;
};

TEST_P(TravellingCameraTest, TheTitleAndTheDotsStepAsideForThePadlocks) {
    Boot({.cohort = "default", .level = 13, .size = GetParam()});
    GoOnward();
    for (int step = 0; step < 40 && Phase() == "waiting"; ++step) {
        Wait(0.1f);
        Look("the opening pan");
    }
    for (int step = 0; step < 400 && LevelState()["room"].As<int>() < 2; ++step) {
        Do("playfor 0.1");
        Look(Phase() == "climbing" ? "a climb" : "play");
    }
    // The title is back once the camera rests.
    for (int step = 0; step < 40 && Phase() == "climbing"; ++step) Do("playfor 0.1");
    Wait(0.5f);
    EXPECT_TRUE(Shows("Level 13") || Shows("LEVEL 13")) << GetParam();
}

// The last climb sets off for the chest, which comes down under the top bar.
TEST_P(TravellingCameraTest, TheTitleAndTheDotsStepAsideForTheChest) {
    Boot({.cohort = "default", .level = 13, .size = GetParam()});
    GoOnward();
    for (int step = 0; step < 1200 && (Phase() == "waiting" || Phase() == "playing" || Phase() == "climbing"); ++step) {
        Do("playfor 0.1");
        Look(Phase() == "climbing" ? "a climb" : "play");
    }
    EXPECT_EQ(Phase(), "won") << GetParam();
}

INSTANTIATE_TEST_SUITE_P(, TravellingCameraTest,
                         testing::Values("540x960", "450x1050", "720x960", "414x896", "768x1024", "1080x2400"),
                         [](const auto& info) {
                             std::string size = info.param;
                             std::ranges::replace(size, 'x', '_');
                             return size;
                         });

}  // namespace
