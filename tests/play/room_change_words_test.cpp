#include <map>

#include "play/play_test.h"

// What the game says as a lock breaks shows at once and for as long as it lasts, whatever the climb brings under it:
// "STEP CLEARED" and the banner of the moves that the next room adds are passing notices, and the layout check lets
// them lie over what they meet. At a narrow, a tall, a wide and a small screen, over two room changes.
namespace {

using Testing::Json;

constexpr float GlanceSeconds = 0.1f;
/// The word shows for 0.65 s in its plain style and 1.3 s in its bouncing one; the banner grows for 0.5 s, holds for
/// 0.75 s and fades for 0.5 s.
constexpr float WordSeconds = 0.6f;
constexpr float BannerSeconds = 1.6f;

class RoomChangeWordsTest : public Testing::PlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(RoomChangeWordsTest, ShowAsTheLockBreaksForAsLongAsTheyLast) {
    Boot({.level = 2, .size = GetParam()});
    Wait(3);
    for (int change = 1; change <= 2; ++change) {
        SCOPED_TRACE(fmt::format("room change {}", change));
        for (int step = 0; step < 200 && LevelState()["room"].As<int>() < change; ++step) Do("playfor 0.1");
        ASSERT_EQ(Phase(), "climbing");
        // The glance at which each was first and last seen, from the first glance after the break.
        std::map<std::string, std::pair<int, int>> seen;
        for (int glance = 0; glance * GlanceSeconds < 2.5f; ++glance) {
            for (const std::string& text : Texts())
                if (text == "STEP CLEARED" || text == "+ 4 MOVES!")
                    seen.try_emplace(text, glance, glance).first->second.second = glance;
            for (const std::string& fault : Do("layout")["faults"].As<std::vector<std::string>>())
                if (fault.find("STEP CLEARED") != std::string::npos || fault.find("MOVES!") != std::string::npos)
                    ADD_FAILURE() << fault;
            Wait(GlanceSeconds);
        }
        for (const auto& [text, seconds] : {std::pair("STEP CLEARED", WordSeconds), {"+ 4 MOVES!", BannerSeconds}}) {
            ASSERT_TRUE(seen.contains(text)) << text;
            const auto [first, last] = seen[text];
            EXPECT_LE(first, 1) << text << " was held back";
            EXPECT_GE((last - first + 1) * GlanceSeconds, seconds) << text << " was cut short";
        }
        while (Phase() == "climbing") Wait(GlanceSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(, RoomChangeWordsTest, testing::Values("540x960", "450x1050", "720x960", "414x896"),
                         [](const auto& info) {
                             std::string size = info.param;
                             std::ranges::replace(size, 'x', '_');
                             return size;
                         });

}  // namespace
