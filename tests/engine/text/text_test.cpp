/*
 * Checks text handling from markup and letter case through measured layout down to glyph pages and
 * the distance field of a single glyph. The layout tests share one layout object: they set its
 * style, text and box and read back sizes, lines or links. Expected widths are mostly measured
 * with that same object first, so the tests need no figures from the font.
 */
#include "engine/render/image/texture.h"
#include "engine/text/casing.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "support/world_test.h"

using namespace Engine;

namespace {

class TextTest : public Testing::WorldTest {
protected:
    // Leaves the measured text in the layout. A test either goes on with it or has to set its own
    // afterwards.
    Vec2 SizeOf(std::string_view text) {
        layout.SetText(text);
        return layout.PreferredSize();
    }

    TextLayout layout;
};

TEST_F(TextTest, MarkupIsHiddenAndAnyOtherBracketIsShown) {
    // A tag whose value cannot be read stays visible, while a closing tag with nothing to close is
    // hidden. In the last case \xff is not UTF-8 and \xe2\x82 is a character cut short; each
    // becomes one U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#ff0000>a<b>b</b></color><size=+10>c</size>", "abc"},
        {"+5 <sprite name=\"CoinUI\"><sprite=0>", "+5 "},
        {"one<br>two\r\n", "one\ntwo\n"},
        {"I <3 you > <b>them", "I <3 you > them"},
        {"<size=huge>a</color><size=nan>", "<size=huge>a<size=nan>"},
        {"×é€\xff\xe2\x82", "×é€\ufffd\ufffd"},
    };
    for (const auto& [text, shown] : cases) {
        layout.SetText(text);
        EXPECT_EQ(layout.PlainText(), shown);
    }
}

TEST_F(TextTest, KerningSizesAndSpritesChangeTheWidth) {
    layout.SetStyle({.size = 40});
    EXPECT_LT(SizeOf("AV").x, SizeOf("A").x + SizeOf("V").x);
    // Ten more than 40 is 50, and 50 / 40 = 1.25.
    EXPECT_NEAR(SizeOf("<size=+10>Claim</size>").x, SizeOf("Claim").x * 1.25f, 0.01f);
    EXPECT_NEAR(SizeOf("<size=50%>Claim").y, SizeOf("Claim").y / 2, 0.01f);
    EXPECT_GT(SizeOf("5<sprite=0>").x, SizeOf("5").x + 40);
    EXPECT_EQ(SizeOf(""), Vec2(0));
}

TEST_F(TextTest, WrapsBetweenWordsAndSplitsOneOnlyWhenItCannotShrink) {
    layout.SetStyle({.size = 40, .outline = 0.1f, .wrap = true, .minScale = 1});
    const float width = SizeOf("hold and").x;
    layout.SetText("hold and hold and go");
    // The box is just as wide as "hold and", so the lines are "hold and", "hold and" and "go".
    layout.SetBox({{0, 0}, {width, 0}});
    EXPECT_EQ(layout.LineCount(), 3);
    EXPECT_NEAR(layout.Extent().Size().x, width, 0.01f);
    EXPECT_EQ(layout.PreferredSize(width), layout.Extent().Size());

    layout.SetText("Congratulations");
    EXPECT_GT(layout.LineCount(), 1);
    // This style no longer sets minScale to 1, so the long word may shrink to the box and stays
    // whole.
    layout.SetStyle({.size = 40, .wrap = true});
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_LE(layout.Extent().Size().x, width + 0.5f);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
    layout.SetStyle({.size = 40, .outline = 0.1f, .minScale = 0.5f});
    const Vec2 full = SizeOf("1,240");
    // At 0.75 of the width the size is 40 * 0.75 = 30. A box twice as wide does not enlarge the
    // text, and at 0.1 the size of 4 is held at 40 * 0.5 = 20.
    for (const auto& [share, size] : {std::pair{2.f, 40.f}, {1.f, 40.f}, {0.75f, 30.f}, {0.1f, 20.f}}) {
        layout.SetBox({{0, 0}, {full.x * share, full.y}});
        EXPECT_NEAR(layout.FittedSize(), size, 0.2f);
    }
}

TEST_F(TextTest, ALinkIsHitWhereAlignmentPutsIt) {
    layout.SetStyle({.size = 40, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top});
    layout.SetText("Read our <link=\"policy\">policy</link>\nnow");
    layout.SetBox({{0, 0}, {1000, 500}});
    // y grows upwards, so with the text at the top of a box 500 high, 480 falls in the first line
    // and 430 in the second.
    EXPECT_EQ(layout.LinkAt({980, 480}), "policy");
    EXPECT_EQ(layout.LinkAt({980, 430}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({layout.Extent().min.x + 10, 480}), std::nullopt);
}

TEST_F(TextTest, GlyphsStayIntactWhenTheAtlasOutgrowsAPage) {
    GlyphAtlas& atlas = Use<GlyphAtlas>();
    const auto levelAtMiddle = [&](std::u32string_view letter) {
        const GlyphAtlas::Entry& entry = atlas.Get(Use<Font>().Shape(letter).front().id);
        const glm::ivec2 pixel = entry.uv.Center() * entry.page->Size();
        return entry.page->Pixels()[pixel.y * entry.page->Width() + pixel.x];
    };
    const auto firstPage = atlas.Get(Use<Font>().Shape(U"I").front().id).page;
    // Fetches glyph after glyph until one lands on a second page. Glyphs that have no page are
    // passed over.
    std::uint32_t glyph = 0;
    while (!atlas.Get(glyph).page || atlas.Get(glyph).page == firstPage) ++glyph;

    EXPECT_GT(levelAtMiddle(U"I"), 140);
    EXPECT_GT(levelAtMiddle(U"+"), 140);
    EXPECT_LT(levelAtMiddle(U"O"), 60);
}

TEST(Casing, HandlesAccentsAndLeavesMarkupAlone) {
    EXPECT_EQ(ToUpperCase("déjà <sprite name=\"CoinUI\"> vu"), "DÉJÀ <sprite name=\"CoinUI\"> VU");
    EXPECT_EQ(ToLowerCase("ÉTÉ 2"), "été 2");
    EXPECT_EQ(ToSentenceCase("<b>éTÉ</b> Chaud"), "<b>Été</b> chaud");
    // VIP, all in capitals, is kept, while the mixed nEW is put right.
    EXPECT_EQ(ToTitleCase("it's a nEW mini-game, VIP"), "It's A New Mini-Game, VIP");
}

}  // namespace

TEST_F(TextTest, AGlyphsFieldIsHalfWayOnItsEdgeAndFallsToNothingAtItsReach) {
    // The bar of an I fills its coverage box, whose corner is the field's reach in from the field's.
    const Font::DistanceField field = Use<Font>().Render(Use<Font>().Shape(U"I").front().id);
    const int reach = Font::FieldReachPixels;
    const auto level = [&](int x, int y) { return int(field.pixels[y * field.width + x]); };
    // The level is 128 on the edge and 0 at the reach, so each pixel of distance is worth 128 /
    // reach.
    const float perPixel = 128.f / reach;

    const int middle = field.height / 2;
    int edge = 0;
    while (level(edge, middle) < 128) ++edge;
    EXPECT_NEAR(edge, reach, 1);
    EXPECT_NEAR(level(edge - 10, middle), 128 - 10 * perPixel, 4);
    EXPECT_EQ(level(0, middle), 0);
    EXPECT_GT(level(field.width / 2, middle), 128 + 3 * perPixel);

    // Off the corner, the distance is measured across both directions at once, to the middle of the pixel.
    EXPECT_NEAR(level(reach - 6, reach - 8), 128 - std::hypot(6.5f, 8.5f) * perPixel, 5);
    EXPECT_EQ(level(0, 0), 0);
    EXPECT_EQ(level(field.width - 1, field.height - 1), 0);
}
