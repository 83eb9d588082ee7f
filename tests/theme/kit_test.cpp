/*
 * Presses kit controls with a simulated finger and checks what they announce, how they look and
 * where their parts lie. The fixture writes the name of each clicked control into one list, to
 * which a test's own handlers may add, so the list shows the order of calls. The last test needs
 * no world and checks only the formatting of numbers and durations.
 */
#include "theme/kit.h"

#include "engine/input/input.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Theme;
using testing::ElementsAre;

namespace {

class KitTest : public Testing::WorldTest {
protected:
    KitTest() {
        Kit::Clicked().Subscribe(*this, [this](Control& control) { heard.push_back(control.object.name); });
    }

    void Press(Object& target) {
        // A frame runs first, so that a control made just now is laid out before its centre is
        // read.
        RunFrames();
        Input::PressFinger(RectOf(target).ScreenRect().Center());
        RunSeconds(0.1f);
    }
    void Tap(Object& target) {
        Press(target);
        Input::LiftFinger();
        // Some 24 frames, time for the squash to play out before a test looks at the result.
        RunSeconds(0.4f);
    }

    Object& root = Kit::Canvas(Object::Create("Screen"));
    std::vector<std::string> heard;
};

TEST_F(KitTest, EveryUsableControlAnnouncesItsClickAheadOfItsHandlers) {
    auto play = Kit::Button(root, "Play", "Play").OnClick(*this, [this] { heard.push_back("handler"); });
    auto sound = Kit::Switch(root, "Sound").At(Anchor::Top, 0, -200);
    Tap(play);
    Tap(sound);
    EXPECT_THAT(heard, ElementsAre("Play", "handler", "Sound"));

    // A locked control announces nothing, so the list keeps its three entries.
    play->SetInteractable(false);
    Tap(play);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(KitTest, AButtonIsGreyWhileLockedAndKeepsTheToneItWasGivenMeanwhile) {
    auto buy = Kit::PriceButton(root, "Buy", "", 250);
    buy->SetInteractable(false);
    // The tone given while locked is only remembered: the slab stays grey until the button is
    // usable again.
    buy->SetTone(Tone::Pink);
    EXPECT_EQ(buy->slab->tone, Tone::Grey);
    buy->SetInteractable(true);
    EXPECT_EQ(buy->slab->tone, Tone::Pink);
}

TEST_F(KitTest, TheSquashEndsAlsoWhileTimeStandsStillOrWhenTheButtonIsHiddenMidPress) {
    // With the scale at zero game time does not advance, so the squash has to end by another
    // measure of time.
    Time::SetScale(0);
    auto play = Kit::Button(root, "Play", "Play");
    const Transform& body = play->body->transform;
    Tap(play);
    EXPECT_EQ(body.LocalScale(), Vec3(1));

    Press(play);
    EXPECT_LT(body.LocalScale().y, 0.95f);
    // The finger is still down, and no frame runs between hiding and checking: the scale must be
    // reset by the switch itself.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(body.LocalScale(), Vec3(1));
}

TEST_F(KitTest, ALongTextShrinksToStayOnItsButton) {
    auto claim = Kit::VideoButton(root, "Claim", "Claim your daily gift").Size(420, 140);
    // The positions below hold only after a layout. The text must start to the right of the icon
    // and end inside the button.
    RunFrames();
    const Label& label = *claim->label;
    EXPECT_GT(label.rect.LocalToScreen(label.Extent().min).x, claim->icon->rect.ScreenRect().max.x);
    EXPECT_LT(label.rect.LocalToScreen(label.Extent().max).x, claim->rect.ScreenRect().max.x);
    EXPECT_GT(claim->icon->rect.ScreenRect().min.x, claim->rect.ScreenRect().min.x);
}

TEST(KitFormat, NumbersAndDurations) {
    // The minus sign does not count as a digit, so -123 gets no comma.
    for (const auto& [value, text] :
         {std::pair{0, "0"}, {999, "999"}, {1240, "1,240"}, {-123, "-123"}, {-1234567, "-1,234,567"}})
        EXPECT_EQ(Kit::Number(value), text);
    // Negative time shows as zero. From 3600 seconds on, hours and minutes replace minutes and
    // seconds, and from a day on, days and hours: 190800 is 2 × 86400 + 5 × 3600. The remainder is
    // dropped, as 86399 shows.
    for (const auto& [seconds, text] :
         {std::pair{-5, "0:00"}, {3599, "59:59"}, {3600, "1h 0m"}, {86399, "23h 59m"}, {190800, "2d 5h"}})
        EXPECT_EQ(Kit::Duration(seconds), text);
}

}  // namespace
