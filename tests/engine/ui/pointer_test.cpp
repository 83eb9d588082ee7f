/*
 * Checks which object a finger reaches and what the touch then sets off. Raycasts answer what lies
 * under a point, while taps and swipes go through the whole path of press, release and click,
 * which the fixture's button writes into one string. The cases cover what blocks a finger or lets
 * it through, how small controls share the space around them, and which controls a survey of the
 * screen reports.
 */
#include "engine/input/gestures.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/ui_survey.h"
#include "ui_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class PointerTest : public UiTest {
protected:
    PointerTest() {
        button.pressed.Subscribe(*this, [this] { heard += "pressed "; });
        button.released.Subscribe(*this, [this] { heard += "released "; });
        button.clicked.Subscribe(*this, [this] { heard += "clicked "; });
    }
    // Empties the record as it returns it, so each check sees only what happened since the one
    // before.
    std::string TakeHeard() { return std::exchange(heard, {}); }

    Object& panel = AddUi(root, "Panel");
    Button& button = AddUi<Button>(panel, "Play", Place::Center().Size(400, 200));
    std::string heard;
};

TEST_F(PointerTest, AClickIsALiftOnTheButtonThatWasPressed) {
    // This box takes the hit in front of the button but handles no press, so the press must pass
    // up to its parent.
    AddUi<Box>(button.object, "Face").Blocking();
    Tap(Middle);
    EXPECT_EQ(TakeHeard(), "pressed released clicked ");

    // The button reaches 50 pixels above the middle, so this lift lands outside it: released, but
    // no click.
    Swipe(Middle, {0, 200});
    EXPECT_EQ(TakeHeard(), "pressed released ");
    // The reverse, a lift on the button after a press outside it, gives no event at all.
    Swipe(Middle + Vec2(0, 200), {0, -200});
    EXPECT_EQ(TakeHeard(), "");

    Press(Middle);
    // A canceled touch still ends the press, so whoever reacted to "pressed" also hears
    // "released", but no click.
    Input::CancelFinger();
    RunFrames();
    EXPECT_EQ(TakeHeard(), "pressed released ");

    Press(Middle);
    // Destroying the button's parent during a press has to release it, and the later lift must not
    // add a second release.
    panel.Destroy();
    RunFrames();
    Lift();
    EXPECT_EQ(TakeHeard(), "pressed released ");
}

TEST_F(PointerTest, WhatIsNotInteractableStillStopsTheFinger) {
    button.SetInteractable(false);
    Tap(Middle);
    button.SetInteractable(true);
    panel.Add<CanvasGroup>().interactable = false;
    Tap(Middle);
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_EQ(UiPointer::Raycast(Middle), &button.object);

    // The button's own group shuts out the panel's group, which had made it not interactable. A
    // sent click involves no finger, hence no press or release.
    button.object.Add<CanvasGroup>().ignoreParentGroups = true;
    UiPointer::SendClick(button.object);
    EXPECT_EQ(TakeHeard(), "clicked ");
}

TEST_F(PointerTest, WhatLetsTheFingerThrough) {
    // Some changes act on the cover and others on its parent, the layer made for that case alone.
    const std::pair<const char*, std::function<void(Box&)>> cases[] = {
        {"no raycast target", [](Box& cover) { cover.raycastTarget = false; }},
        {"disabled", [](Box& cover) { cover.SetEnabled(false); }},
        {"inactive", [](Box& cover) { cover.object.SetActive(false); }},
        {"scaled to nothing", [](Box& cover) { cover.transform.SetLocalScale(0); }},
        {"filtered", [](Box& cover) { cover.hitFilter = [](Vec2) { return false; }; }},
        {"group", [](Box& cover) { cover.object.Parent()->Add<CanvasGroup>().blocksRaycasts = false; }},
        {"canvas off", [](Box& cover) { cover.object.Parent()->Add<Canvas>().SetEnabled(false); }},
        {"raycaster off", [](Box& cover) { cover.object.Parent()->Add<Canvas>().raycasts = false; }},
        {"sorted behind", [](Box& cover) { cover.object.Parent()->Add<Canvas>().OverrideSorting(-1); }},
        {"clipped",
         [](Box& cover) {
             // Cuts 600 of the 1080 units of width from one side, leaving 480, which ends short of
             // the middle at 540.
             cover.object.Parent()->Add<RectClip>().padding = {0, 0, 600, 0};
         }},
    };
    for (const auto& [name, change] : cases) {
        Object& layer = AddUi(root, "Layer");
        Box& cover = AddUi<Box>(layer, "Cover").Blocking();
        // Shows first that the cover is hit ahead of the button, so that the change alone explains
        // the later result.
        EXPECT_THAT(UiPointer::RaycastAll(Middle), ElementsAre(&cover.object, &button.object)) << name;
        change(cover);
        EXPECT_EQ(UiPointer::Raycast(Middle), &button.object) << name;
        layer.SetActive(false);
    }
}

TEST_F(PointerTest, TheHitAreaTurnsWithItsObject) {
    button.transform.SetLocalAngle(90);
    // Upright, the button covers 200 by 100 pixels. Turned, it reaches 100 up and 50 sideways, so
    // 90 pixels hits above and misses beside.
    EXPECT_EQ(UiPointer::Raycast(Middle + Vec2(0, 90)), &button.object);
    EXPECT_EQ(UiPointer::Raycast(Middle + Vec2(90, 0)), nullptr);
}

TEST_F(PointerTest, ASpotlightLetsTheFingerThroughItsHoleOnly) {
    Spotlight& dim = AddUi<Spotlight>(root, "Dim");
    dim.Surround(button.rect);
    EXPECT_EQ(UiPointer::Raycast(Middle + Vec2(95, 0)), &button.object);
    // This point is inside the button's rectangle, 45 of 50 pixels up, but near its corner, where
    // the hole no longer reaches.
    EXPECT_EQ(UiPointer::Raycast(Middle + Vec2(95, 45)), &dim.object);
}

TEST_F(PointerTest, TheTouchThatClosesAPopupDoesNotReachThePlayfield) {
    int touches = 0;
    Use<Gestures>().touchStart.Subscribe(*this, [&](const Gesture&) { ++touches; });
    auto& backdrop = AddUi<PointerEvents>(root, "Backdrop");
    // The backdrop is gone as soon as the finger is down, yet that same touch must not count as
    // one on the playfield. Only the next tap does.
    backdrop.down.Subscribe(*this, [&](const Pointer&) { backdrop.object.SetActive(false); });

    Tap({20, 20});
    EXPECT_EQ(touches, 0);
    Tap({20, 20});
    EXPECT_EQ(touches, 1);
}

// Two small buttons 20 units apart, each 60 units of art in a touch rectangle of 132, on a panel that stops the
// finger and a backdrop that is a control too; the one drawn last is in front.
TEST_F(PointerTest, ASmallControlTakesTouchesAroundItsArtAndOfTwoTheNearerWins) {
    Use<PointerRouter>().smallestTouch = 132;
    // Takes the fixture's own button out of the way, as it lies in the middle too.
    panel.SetActive(false);
    Button& backdrop = AddUi<Button>(root, "Backdrop");
    AddUi<Box>(root, "Panel", Place::Center().Size(600, 100)).Blocking();
    Button& left = AddUi<Button>(root, "Left", Place::Center(-40, 0).Size(60, 60));
    Button& right = AddUi<Button>(root, "Right", Place::Center(40, 0).Size(60, 60));
    // In canvas units from the middle of the screen, which is half as many pixels.
    const std::pair<Vec2, const Button*> cases[] = {
        {{-40, 0}, &left},
        {{-40, 60}, &left},  // above its art, within its touch rectangle, over the backdrop that holds it whole
        {{-15, 0}, &left},   // on its art, within the touch rectangle of the one in front
        {{-5, 0}, &left},    // between the two, nearer the left one
        {{5, 0}, &right},
        {{100, -40}, &right},   // over the panel
        {{40, 70}, &backdrop},  // above either rectangle
        {{200, 0}, nullptr},    // on the panel alone
    };
    // The touch rectangles span -106 to 26 and -26 to 106 across, so they overlap around the
    // middle, and distance to the art decides there. At -5 the left art, ending at -10, is 5 away
    // and the right one, starting at 10, is 15 away.
    for (const auto& [offset, expected] : cases) {
        const Object* hit = UiPointer::HandlerAt(Middle + offset / 2.f);
        EXPECT_EQ(hit, expected ? &expected->object : nullptr)
            << "at " << offset.x << ", " << offset.y << ": " << (hit ? hit->name : "nothing");
    }

    // A switched-off control takes no touches, nor keeps them from what lies behind it.
    right.SetEnabled(false);
    EXPECT_EQ(UiPointer::HandlerAt(Middle + Vec2(5, 0) / 2.f), &left.object);
}

TEST_F(PointerTest, TheSurveyListsWhatAPlayerCanSeeAndReach) {
    AddUi<Label>(button.object, "Text", {}, "<b>Go</b>");
    AddUi<Label>(root, "OffScreen", Place::Top(0, 200), "Away");
    AddUi<Label>(root, "Faded", {}, "Faded").object.Add<CanvasGroup>().alpha = 0;
    AddUi<Button>(root, "Locked", Place::Top()).SetInteractable(false);
    AddUi<Button>(root, "Covered", Place::Bottom(0, 100));
    // This bar is 500 pixels high and also covers the lower part of Play, which spans 430 to 530,
    // its middle included. The survey must therefore return a point in the strip left free, and
    // the tap below proves that it works.
    AddUi<Box>(root, "Cover", Place::BottomBar(1000)).Blocking();

    EXPECT_THAT(UiSurvey::VisibleTexts(), ElementsAre("Go"));
    const std::vector<UiSurvey::Target> targets = UiSurvey::ReachableControls();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].name, "Play");
    EXPECT_EQ(targets[0].text, "Go");
    Tap(targets[0].point);
    EXPECT_EQ(TakeHeard(), "pressed released clicked ");
}

}  // namespace
}  // namespace Testing
