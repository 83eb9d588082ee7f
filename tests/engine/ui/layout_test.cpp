/*
 * Checks the sizes and positions that row, column and grid layouts give to the children of one
 * panel of 600 by 400 units. Items are added to the panel, a frame or an explicit rebuild arranges
 * them, and the results are compared in canvas units from the panel's bottom left corner. Later
 * cases change children, texts or settings and check that the layout follows, or that it rests
 * when nothing it depends on has changed.
 */
#include "ui_test.h"

namespace Testing {
namespace {

using namespace Engine;

class LayoutTest : public UiTest {
protected:
    RectTransform& Item(const Place& place = {}) { return RectOf(AddUi(panel, "Item", place)); }
    /// In canvas units from the panel's bottom left.
    Rect InPanel(const RectTransform& item) {
        // Screen rectangles are in pixels; doubling turns them into canvas units. Measuring from
        // the panel's corner keeps the numbers valid when the centered panel changes its height.
        const Vec2 origin = RectOf(panel).ScreenRect().min;
        return {(item.ScreenRect().min - origin) * 2.f, (item.ScreenRect().max - origin) * 2.f};
    }

    Object& panel = AddUi(root, "Panel", Place::Center().Size(600, 400));
};

TEST_F(LayoutTest, RowKeepsFixedSizesAndSharesTheRest) {
    panel.Add<RowLayout>(10, Insets(20));
    RectTransform& fixed = Item(Place::Center().Size(90, 100));
    RectTransform& single = Item();
    RectTransform& twice = Item();
    twice.object.Add<LayoutElement>().flexible = 2;
    RectTransform& background = Item();
    background.object.Add<LayoutElement>().ignoreLayout = true;
    RunFrames();

    EXPECT_THAT(InPanel(fixed), Spans(20, 150, 110, 250));
    // Insets of 20, two gaps of 10 and the fixed 90 leave 600 - 40 - 20 - 90 = 450 units, shared 1
    // to 2 as 150 and 300. The ignored background takes neither a share nor a gap.
    EXPECT_THAT(InPanel(single), Spans(120, 20, 270, 380));
    EXPECT_THAT(InPanel(twice), Spans(280, 20, 580, 380));
    EXPECT_THAT(InPanel(background), Spans(0, 0, 600, 400));
}

TEST_F(LayoutTest, AShortRowShrinksWhatStretchesButNotBelowItsMinimum) {
    panel.Add<RowLayout>();
    auto& firm = Item().object.Add<LayoutElement>();
    auto& soft = Item().object.Add<LayoutElement>();
    // Both ask for 400 of the 600 units, but only the firm one has that as its minimum. The soft
    // one bears the whole shortage of 200 and ends up 200 wide.
    firm.preferredSize.x = firm.minSize.x = soft.preferredSize.x = 400;
    RunFrames();
    EXPECT_THAT(InPanel(soft.rect), Spans(400, 0, 600, 400));
}

TEST_F(LayoutTest, ColumnFollowsChangesToItsChildren) {
    panel.Add<ColumnLayout>(10).FitContent();
    RectTransform& first = Item(Place().Height(100));
    RectTransform& second = Item(Place().Height(50));
    RectTransform& third = Item(Place().Height(20));
    const auto secondAfterAFrame = [&] {
        RunFrames();
        return InPanel(second);
    };
    // The column runs from the top down, so the second item stands on the third and a gap: 20 + 10
    // = 30.
    EXPECT_THAT(secondAfterAFrame(), Spans(0, 30, 600, 80));
    EXPECT_FLOAT_EQ(RectOf(panel).Height(), 190);

    first.object.SetAsLastSibling();
    EXPECT_THAT(secondAfterAFrame(), Spans(0, 140, 600, 190));
    third.object.SetActive(false);
    EXPECT_THAT(secondAfterAFrame(), Spans(0, 110, 600, 160));
    first.SetHeight(200);
    EXPECT_THAT(secondAfterAFrame(), Spans(0, 210, 600, 260));
    first.object.Destroy();
    // The destroyed item gets this frame to go, besides the one the helper runs before it
    // measures.
    RunFrames();
    EXPECT_THAT(secondAfterAFrame(), Spans(0, 0, 600, 50));
}

TEST_F(LayoutTest, TextSizesNestedLayouts) {
    panel.Add<ColumnLayout>().FitContent();
    Object& pill = Item().object;
    pill.Add<RowLayout>(0, Insets(30, 0)).FitContent();
    Label& amount = AddUi<Label>(pill, "Amount", {}, "1");
    Label& body = AddUi<Label>(panel, "Body", {}, "Short", TextStyle().Wrapped());
    RunFrames();
    const float oneLine = body.rect.Height();

    amount.SetText("1,000,000");
    body.SetText("A sentence that is much too long for a single line of this panel");
    RunFrames();

    // The pill is its text plus insets of 30 on either side. One run of frames must carry the
    // longer text through the inner row to the column around it.
    EXPECT_NEAR(RectOf(pill).Width(), amount.PreferredSize().x + 60, 0.01f);
    EXPECT_GT(body.rect.Height(), 2 * oneLine);
    EXPECT_NEAR(RectOf(panel).Height(), amount.rect.Height() + body.rect.Height(), 0.01f);
}

TEST_F(LayoutTest, GridWrapsAndCanBeRebuiltWhileAsleep) {
    panel.SetActive(false);
    auto& grid = panel.Add<GridLayout>(Vec2(220, 100), Vec2(-30, 20)).FitContent();
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&Item());
    // An inactive panel is arranged only on request here, as no frame is run. Three cells of 220
    // overlapping by 30 fill the width exactly: 660 - 60 = 600, so the fourth wraps.
    RebuildLayout(panel);
    EXPECT_THAT(InPanel(*cells[2]), Spans(380, 120, 600, 220));
    EXPECT_THAT(InPanel(*cells[3]), Spans(0, 0, 220, 100));

    grid.alignLastRow = true;
    RebuildLayout(panel);
    // The last row holds one cell, now in the middle: (600 - 220) / 2 = 190.
    EXPECT_THAT(InPanel(*cells[3]), Spans(190, 0, 410, 100));
}

TEST_F(LayoutTest, ASettledLayoutDoesNotRunAgain) {
    // Counts the passes and otherwise arranges as its base does, so the count shows whether a
    // layout ran.
    struct CountedColumn : ColumnLayout {
        int passes = 0;
        void Arrange(int axis) override {
            ++passes;
            ColumnLayout::Arrange(axis);
        }
    };
    auto& column = panel.Add<CountedColumn>();
    column.FitContent();
    AddUi<Label>(panel, "Text", {}, "Hello");
    RunFrames();
    const int settled = column.passes;

    // Moving the panel changes no size, so it must not cause another pass.
    RectOf(panel).SetAnchoredPosition({50, 50});
    RunFrames(5);
    EXPECT_EQ(column.passes, settled);
}

}  // namespace
}  // namespace Testing
