/*
 * Builds each showcase screen in turn, lets it run, draws it and checks the cost and the controls.
 * The count of controls must match exactly, while the number of draw calls is only an upper limit.
 */
#include "showcase.h"

#include <cstdlib>

#include "engine/render/graphics.h"
#include "engine/ui/ui_survey.h"
#include "support/shots.h"
#include "support/world_test.h"

using namespace Engine;

namespace {

class ShowcaseTest : public Testing::WorldTest {};

TEST_F(ShowcaseTest, ScreensDrawInFewCallsWithEveryControlInReach) {
    const struct {
        const char* name;
        void (*build)(Object&);
        std::size_t controls;
        int maxCalls;
    } screens[] = {{"map", Showcase::Map, 7, 24},         {"level_complete", Showcase::LevelComplete, 2, 24},
                   {"sampler", Showcase::Sampler, 9, 24}, {"room", Showcase::Room, 4, 150},
                   {"props", Showcase::Props, 0, 150},    {"art", Showcase::Art, 0, 150}};

    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        Instantiate(screen.name, nullptr, screen.build);
        // Sixty frames, so that particles, trails and animations are under way in the picture.
        RunSeconds(1);
        // Draws the frame whose statistics are read on the next line, so it has to come first.
        Testing::Shoot(screen.name);
        EXPECT_LE(Use<Graphics>().Stats().drawCalls, screen.maxCalls);
        EXPECT_EQ(UiSurvey::ReachableControls().size(), screen.controls);
        EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty());
        // The screen just built is the newest root. Left standing, it would add its draw calls and
        // controls to those of the next one.
        world.Roots().back()->Destroy();
    }
}

}  // namespace
