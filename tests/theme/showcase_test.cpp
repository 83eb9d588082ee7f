#include "showcase.h"

#include <cstdlib>
#include <cstring>

#include "engine/render/graphics.h"
#include "engine/render/image/sprite.h"
#include "engine/storage/resources.h"
#include "engine/ui/ui_survey.h"
#include "support/world_test.h"

using namespace Engine;

namespace {

class ShowcaseTest : public Testing::WorldTest {};

/// Set GONFLO_SHOTS to a folder to keep the pictures.
TEST_F(ShowcaseTest, ScreensDrawInFewCallsWithEveryControlInReach) {
    const struct {
        const char* name;
        void (*build)(Object&);
        std::size_t controls;
    } screens[] = {
        {"map", Showcase::Map, 7}, {"level_complete", Showcase::LevelComplete, 2}, {"sampler", Showcase::Sampler, 9}};

    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        Instantiate(screen.name, nullptr, screen.build);
        RunFrames();
        const Picture picture = Use<Graphics>().Capture();
        if (const char* folder = std::getenv("GONFLO_SHOTS")) {
            EXPECT_TRUE(picture.SavePng(fmt::format("{}/{}.png", folder, screen.name)));
        }
        EXPECT_LE(Use<Graphics>().Stats().drawCalls, 24);
        EXPECT_EQ(UiSurvey::ReachableControls().size(), screen.controls);
        EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty());
        world.Roots().back()->Destroy();
    }
}

TEST_F(ShowcaseTest, EveryPieceOfArtCanBeRead) {
    for (std::string_view path : Resources::List("art")) {
        if (!path.ends_with(".svg")) continue;
        path.remove_prefix(std::strlen("art/"));
        path.remove_suffix(std::strlen(".svg"));
        EXPECT_GT(Sprite(std::string(path)).NativeSize().x, 0) << path;
    }
}

}  // namespace
