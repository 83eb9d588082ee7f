/*
 * Drives scroll views, paged views, toggles, sliders and input fields through simulated touches
 * and keys, then checks their state and screen rectangles. Touches are given in pixels and places
 * in canvas units, two units to a pixel on the starting screen of 540 by 960. What a touch starts,
 * such as coasting or springing back, needs frames to run before it can be checked.
 */
#include "engine/ui/canvas/ui_system.h"
#include "ui_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::Pair;

class ControlsTest : public UiTest {
protected:
    /// Buttons 200 high in a view of 1000, which count their clicks.
    ScrollView& AddList(Object& parent, int rows) {
        auto& list = AddUi<ScrollView>(parent, "List", Place().Height(1000));
        // Fitting the content to its rows sets how far the list scrolls: 10 rows make 2000 units
        // in a view of 1000, so offsets run from 0 to 1000.
        list.content.object.Add<ColumnLayout>().FitContent();
        for (int i = 0; i < rows; ++i) {
            auto& row = AddUi<Button>(list.content.object, "Row", Place().Height(200));
            row.clicked.Subscribe(*this, [this] { ++clicks; });
        }
        return list;
    }

    int clicks = 0;
};

TEST_F(ControlsTest, ADragOnAButtonScrollsAndCoastsInsteadOfClicking) {
    ScrollView& list = AddList(root, 50);
    // Four pixels of movement still count as a tap, so the row is clicked and the list stays put.
    Swipe(Middle, {0, 4});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Offset(), 0);

    Swipe(Middle, {0, 200});
    EXPECT_EQ(clicks, 1);
    // The finger itself moved the list 200 pixels, or 400 units; passing 700 takes the coasting
    // after the lift.
    RunSeconds(0.3f);
    EXPECT_GT(list.Offset(), 700);

    // A touch catches a coasting list: the offset read right after the press must hold while the
    // finger rests.
    Press(Middle);
    const float caught = list.Offset();
    RunSeconds(0.3f);
    EXPECT_EQ(list.Offset(), caught);
}

TEST_F(ControlsTest, AnElasticListSpringsBackAndAClampedOneStopsAtItsEnd) {
    ScrollView& list = AddList(root, 10);
    Press(Middle);
    Slide({0, -200});
    // Pulled 400 units past its start, an elastic list follows only part of the way, hence more
    // than -400.
    EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-400)));
    Lift();
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), 0);

    list.elastic = false;
    Swipe(Middle, {0, 400}, 4);
    // Checked on each frame, since an overshoot that is put right later would escape a single
    // check at the end.
    for (int frame = 0; frame < 30; ++frame, RunFrames()) ASSERT_LE(list.Offset(), 1000);
    EXPECT_EQ(list.NormalizedPosition(), 0);
}

TEST_F(ControlsTest, ALongListJumpsBeforeItsFirstFrameAndVisitsOnlyWhatIsNearTheView) {
    ScrollView& list = AddList(root, 550);
    RectTransform& row = RectOf(list.content.object.Child(300));
    // No frame has run yet, so centering has to work out the layout of 550 rows by itself.
    list.SetOffset(list.OffsetCentering(row));

    EXPECT_THAT(row.ScreenRect().Center(), IsNear(Middle, 0.01f));
    EXPECT_EQ(UiPointer::Raycast(Middle), &row.object);
    // The view reaches 250 pixels from the middle, so rows 300 pixels up are cut off and can't be
    // hit.
    EXPECT_EQ(UiPointer::Raycast(Middle + Vec2(0, 300)), nullptr);
    EXPECT_LT(Use<UiSystem>().Collect().size(), 20u);
}

TEST_F(ControlsTest, PagesTurnSidewaysWhileAListInsideScrolls) {
    auto& pages = AddUi<PagedView>(root, "Pages");
    // Pages count from 1: Shop is 1, Home 2 and Ranks 3.
    pages.defaultPage = 2;
    pages.AddPage("Shop");
    ScrollView& list = AddList(pages.AddPage("Home"), 20);
    RectTransform& ranks = RectOf(pages.AddPage("Ranks"));
    std::vector<std::pair<int, int>> changes;
    pages.pageChanged.Subscribe(*this, [&](int page, int previous) { changes.emplace_back(page, previous); });
    RunFrames();

    Swipe(Middle, {-30, 200});
    EXPECT_GT(list.Offset(), 0);
    // Dragging 60 pixels, a ninth of the width, at this slow pace falls back to the same page.
    Swipe(Middle, {-60, 0}, 60);
    RunSeconds(0.5f);
    EXPECT_EQ(pages.CurrentPage(), 2);

    for (int flick = 0; flick < 2; ++flick) {
        Swipe(Middle, {-100, 10}, 5);
        RunSeconds(0.5f);
    }
    // The opening page is reported with itself as the previous one. The second flick finds no page
    // after 3 and reports nothing.
    EXPECT_THAT(changes, ElementsAre(Pair(2, 2), Pair(3, 2)));

    Screen::SetWindowSize(720, 960);
    RunFrames(2);
    EXPECT_THAT(ranks.ScreenRect(), Spans(0, 0, 720, 960));
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    auto& group = root.Add<ToggleGroup>();
    auto& first = AddUi<Toggle>(root, "First", Place::Top(), true);
    auto& second = AddUi<Toggle>(root, "Second", Place::Center());
    group.Add(first);
    group.Add(second);

    Tap(Middle);
    // The second tap would switch the only active toggle off, which the group refuses until
    // allowSwitchOff is set.
    Tap(Middle);
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());

    group.allowSwitchOff = true;
    Tap(Middle);
    EXPECT_EQ(group.Active(), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = AddUi<Slider>(root, "Volume", Place::Center().Size(800, 100));
    RectTransform& fill = RectOf(AddUi(slider.object, "Fill"));
    slider.SetParts(&fill);
    slider.SetRange(10, 20);

    Press(Middle);
    EXPECT_FLOAT_EQ(slider.Value(), 15);
    // The slider spans 70 to 470 pixels across, so the middle at 270 is half of the range from 10
    // to 20, and the fill ends there.
    EXPECT_THAT(fill.ScreenRect(), Spans(70, 455, 270, 505));
    Slide({260, 0});
    EXPECT_EQ(slider.Value(), 20);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersUpToItsLimit) {
    Object& box = AddUi(root, "Name", Place::Center().Size(600, 100));
    auto& field = box.Add<InputField>(AddUi<Label>(box, "Text", {}, "Zo"));
    field.characterLimit = 4;
    std::string saved;
    field.editEnded.Subscribe(*this, [&](const std::string& text) { saved = text; });

    Tap(Middle);
    Input::Type("<ëéxyz");
    RunFrames();
    // The limit counts characters, not bytes: "Zo" leaves room for two, the "<" is dropped without
    // using one up, and "xyz" no longer fits.
    EXPECT_EQ(field.Text(), "Zoëé");
    Input::TapKey(Key::Backspace);
    RunFrames();
    Tap({20, 20});
    EXPECT_EQ(saved, "Zoë");
    EXPECT_FALSE(Input::IsTextEntryActive());
}

}  // namespace
}  // namespace Testing
