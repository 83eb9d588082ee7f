#include "engine/input/gestures.h"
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
    std::string TakeHeard() { return std::exchange(heard, {}); }

    Object& panel = AddUi(root, "Panel");
    Button& button = AddUi<Button>(panel, "Play", Place::Center().Size(400, 200));
    std::string heard;
};

TEST_F(PointerTest, AClickIsALiftOnTheButtonThatWasPressed) {
    AddUi<Box>(button.object, "Face").Blocking();
    Tap(Middle);
    EXPECT_EQ(TakeHeard(), "pressed released clicked ");

    Swipe(Middle, {0, 200});
    EXPECT_EQ(TakeHeard(), "pressed released ");
    Swipe(Middle + Vec2(0, 200), {0, -200});
    EXPECT_EQ(TakeHeard(), "");

    Press(Middle);
    Input::CancelFinger();
    RunFrames();
    EXPECT_EQ(TakeHeard(), "pressed released ");

    Press(Middle);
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

    button.object.Add<CanvasGroup>().ignoreParentGroups = true;
    UiPointer::SendClick(button.object);
    EXPECT_EQ(TakeHeard(), "clicked ");
}

TEST_F(PointerTest, WhatLetsTheFingerThrough) {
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
             cover.object.Parent()->Add<RectClip>().padding = {0, 0, 600, 0};
         }},
    };
    for (const auto& [name, change] : cases) {
        Object& layer = AddUi(root, "Layer");
        Box& cover = AddUi<Box>(layer, "Cover").Blocking();
        EXPECT_THAT(UiPointer::RaycastAll(Middle), ElementsAre(&cover.object, &button.object)) << name;
        change(cover);
        EXPECT_EQ(UiPointer::Raycast(Middle), &button.object) << name;
        layer.SetActive(false);
    }
}

TEST_F(PointerTest, TheHitAreaTurnsWithItsObject) {
    button.transform.SetLocalAngle(90);
    EXPECT_EQ(UiPointer::Raycast(Middle + Vec2(0, 90)), &button.object);
    EXPECT_EQ(UiPointer::Raycast(Middle + Vec2(90, 0)), nullptr);
}

TEST_F(PointerTest, ASpotlightLetsTheFingerThroughItsHoleOnly) {
    Spotlight& dim = AddUi<Spotlight>(root, "Dim");
    dim.Surround(button.rect);
    EXPECT_EQ(UiPointer::Raycast(Middle + Vec2(95, 0)), &button.object);
    EXPECT_EQ(UiPointer::Raycast(Middle + Vec2(95, 45)), &dim.object);
}

TEST_F(PointerTest, TheTouchThatClosesAPopupDoesNotReachThePlayfield) {
    int touches = 0;
    Use<Gestures>().touchStart.Subscribe(*this, [&](const Gesture&) { ++touches; });
    auto& backdrop = AddUi<PointerEvents>(root, "Backdrop");
    backdrop.down.Subscribe(*this, [&](const Pointer&) { backdrop.object.SetActive(false); });

    Tap({20, 20});
    EXPECT_EQ(touches, 0);
    Tap({20, 20});
    EXPECT_EQ(touches, 1);
}

TEST_F(PointerTest, TheSurveyListsWhatAPlayerCanSeeAndReach) {
    AddUi<Label>(button.object, "Text", {}, "<b>Go</b>");
    AddUi<Label>(root, "OffScreen", Place::Top(0, 200), "Away");
    AddUi<Label>(root, "Faded", {}, "Faded").object.Add<CanvasGroup>().alpha = 0;
    AddUi<Button>(root, "Locked", Place::Top()).SetInteractable(false);
    AddUi<Button>(root, "Covered", Place::Bottom(0, 100));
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
