#include "minigames/menu/page_mini_games.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

using PageMiniGamesTest = Testing::WorldTest;

// What the page holds is closed as the scene is made, the holder staying; a missing part is passed over.
TEST_F(PageMiniGamesTest, ClosesTheListAndTheGridThatItHasAsItIsMade) {
    for (const bool hasGrid : {true, false}) {
        Object* screen = nullptr;
        Object* grid = nullptr;
        auto& page = Instantiate("Page", nullptr, [&](Object& root) -> PageMiniGames& {
            auto& holder = root.Add<PageMiniGames>();
            screen = &root.AddChild("Screen");
            holder.miniGameScreen = *screen;
            if (hasGrid) holder.miniGameGrid = grid = &screen->AddChild("Grid");
            return holder;
        });
        EXPECT_TRUE(page.object.ActiveSelf());
        EXPECT_FALSE(screen->ActiveSelf());
        EXPECT_TRUE(!grid || !grid->ActiveSelf());
    }
}

}  // namespace
