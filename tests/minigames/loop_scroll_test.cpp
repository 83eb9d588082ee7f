/*
 * Swipes a row of five cards six times by finger and checks that it wraps round, passing from E to
 * A. Frames run after each finger move so that the row can follow the drag, and half a second
 * after lifting lets it snap.
 */
#include "engine/input/input.h"
#include "minigames/carousel/loop_scroll_rect_snapped.h"
#include "support/world_test.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Gonflo;

namespace {

using LoopScrollTest = Testing::WorldTest;

TEST_F(LoopScrollTest, TheCardsGoRoundSoThatASwipeNeverMeetsTheEnd) {
    auto& row = Instantiate("Canvas", nullptr, [](Object& root) -> LoopScrollRectSnapped& {
        Kit::Canvas(root, 0);
        return AddUi<LoopScrollRectSnapped>(root, "Cards", Place::Center().Size(600, 800));
    });
    for (const char* name : {"A", "B", "C", "D", "E"}) row.AddCard(name);
    RunFrames(2);

    for (const char* middle : {"B", "C", "D", "E", "A", "B"}) {
        Input::PressFinger({300, 480});
        for (const float x : {300.f, 270.f, 240.f, 210.f}) {
            Input::MoveFinger({x, 480});
            RunFrames(2);
        }
        Input::LiftFinger();
        RunSeconds(0.5f);
        // Index 2 is the middle of five, so the children are reordered to keep two cards on either
        // side.
        const Object& card = row.content.object.Child(2);
        EXPECT_EQ(card.name, middle);
        EXPECT_NEAR(card.Require<RectTransform>().ScreenRect().Center().x, 270, 1);
    }
}

}  // namespace
