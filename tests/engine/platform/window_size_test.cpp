/*
 * Checks the size a window opens with against a table of requested sizes, together with the
 * warning that a corrected size leaves in the log.
 */
#include "engine/platform/window.h"

#include "support/world_test.h"

using namespace Engine;
using namespace testing;

namespace {

using WindowSize = Testing::WorldTest;

TEST_F(WindowSize, ASideShorterThanTheWindowsLeastIsMadeThatLongWithAWarning) {
    struct Case {
        int width;
        int height;
        std::pair<int, int> opens;
        /// What the warning says, or nothing.
        const char* says;
    };
    // Width and height are raised separately, to 180 and 320, so 100x960 keeps its height and
    // changes its proportions. A size exactly at the least passes silently, and 0x0 is also left
    // as it is, without a warning.
    for (const Case& test : {
             Case{16, 16, {180, 320}, "16x16 becomes 180x320"},
             Case{100, 960, {180, 960}, "100x960 becomes 180x960"},
             Case{540, 200, {540, 320}, "540x200 becomes 540x320"},
             Case{180, 320, {180, 320}, nullptr},
             Case{1440, 3200, {1440, 3200}, nullptr},
             Case{0, 0, {0, 0}, nullptr},
         }) {
        const std::string size = fmt::format("{}x{}", test.width, test.height);
        EXPECT_EQ(Platform::Window::OpeningSize({.width = test.width, .height = test.height}), test.opens) << size;
        if (test.says)
            EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr(test.says))) << size;
        else
            EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty()) << size;
    }
}

}  // namespace
