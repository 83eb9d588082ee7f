/*
 * Checks where places, anchors and canvases end up in pixels on the screen. A place is given in
 * canvas units against its parent's rectangle, and the canvas turns it into pixels, two units to
 * one on the starting screen. The cases then change the window, the parent or the transform and
 * check which of the two, position or place, is kept.
 */
#include "engine/render/camera.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test.h"

namespace Testing {
namespace {

using namespace Engine;
using RectTransformTest = UiTest;

TEST_F(RectTransformTest, PlacesLandOnTheRightPixels) {
    const auto placed = [&](const Place& place) { return RectOf(AddUi(root, "Item", place)).ScreenRect(); };
    EXPECT_THAT(placed({}), Spans(0, 0, 540, 960));
    // The insets run left, top, right, bottom, and halve into pixels: 10 from the left, 20 from
    // the top, 30 from the right and 40 from the bottom.
    EXPECT_THAT(placed(Place::Fill({20, 40, 60, 80})), Spans(10, 40, 510, 940));
    EXPECT_THAT(placed(Place::TopRight(-100, -100).Size(80, 40)), Spans(470, 900, 510, 920));
    // With the pivot on its left edge, the offset of 20 units places that edge, at 10 pixels,
    // rather than the middle of the item.
    EXPECT_THAT(placed(Place::Left(20, 0).Size(200).Pivot(Anchor::Left)), Spans(10, 430, 110, 530));
    EXPECT_THAT(placed(Place::BottomBar(200).Inset({40, 0}).Offset(0, 20)), Spans(20, 10, 520, 110));
    EXPECT_THAT(placed(Place::Between({0, 0}, {0.5f, 1}).Height(100)), Spans(0, 455, 270, 505));
}

TEST_F(RectTransformTest, FollowsTheScreenAndItsSafeAreaThroughPlainObjects) {
    Object& safe = AddUi<SafeAreaFitter>(root, "Safe").object;
    // The object between has no rectangle of its own, so the bar must measure itself against the
    // safe area above it.
    RectTransform& bar = RectOf(AddUi(safe.AddChild("Plain"), "Bar", Place::TopBar(200)));
    int resizes = 0;
    bar.resized.Subscribe(*this, [&] { ++resizes; });

    Screen::SetWindowSize(720, 960);
    Screen::SetSafeInsets(0, 60);
    RunFrames(2);

    EXPECT_THAT(canvas.rect.Size(), IsNear(Vec2(1440, 1920), 0.01f));
    EXPECT_THAT(bar.ScreenRect(), Spans(0, 800, 720, 900));
    // Only the new window width changes the bar's size. The inset of 60 pixels just moves its top
    // from 960 to 900.
    EXPECT_EQ(resizes, 1);
}

TEST_F(RectTransformTest, ScalerFits) {
    const Vec2 screen{2160, 960};
    // The width asks for 2160 / 1080 = 2 pixels a unit and the height for 960 / 1920 = 0.5. Expand
    // takes the smaller, Shrink the larger, and an even match their geometric mean, 1.
    EXPECT_FLOAT_EQ(CanvasScaler{.fit = CanvasScaler::Fit::Expand}.PixelsPerUnit(screen), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScaler{.fit = CanvasScaler::Fit::Shrink}.PixelsPerUnit(screen), 2);
    EXPECT_FLOAT_EQ((CanvasScaler{.fit = CanvasScaler::Fit::Match, .match = 0.5f}.PixelsPerUnit(screen)), 1);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& panel = RectOf(AddUi(root, "Panel", Place::Center().Size(400)));
    RectTransform& icon = RectOf(AddUi(panel.object, "Icon", Place::TopRight()));

    Tweens::Move(icon.transform, {Middle, 0}, 0.1f);
    RunSeconds(0.2f);
    // The icon is anchored to the panel's top right corner, 200 units up and right of the middle
    // it was moved to.
    EXPECT_THAT(icon.AnchoredPosition(), IsNear(Vec2(-200, -200), 0.01f));

    panel.SetWidth(600);
    // Widening by 200 units moves the right edge by 100, or 50 pixels, and the icon keeps its
    // distance from that edge.
    EXPECT_THAT(icon.transform.Position2D(), IsNear(Middle + Vec2(50, 0), 0.01f));

    Tweens::AnchoredMoveY(icon, 0, 0.1f);
    RunSeconds(0.2f);
    EXPECT_THAT(icon.transform.Position2D(), IsNear(Middle + Vec2(50, 100), 0.01f));
}

TEST_F(RectTransformTest, ReparentingKeepsThePixelsOrThePlaceEvenWhileAsleep) {
    Object& panel = AddUi(root, "Panel", Place::Center().Size(400));
    RectTransform& flying = RectOf(AddUi(panel, "Flying", Place::TopBar(100)));
    // Keeping the world position holds the bar at the panel's pixels, though its new parent is the
    // whole canvas.
    flying.object.SetParent(&root, Keep::World);
    EXPECT_THAT(flying.ScreenRect(), Spans(170, 530, 370, 580));

    Instantiate("Popup", nullptr, [&](Object& popup) {
        RectTransform& bar = RectOf(AddUi(popup, "Bar", Place::BottomBar(100)));
        popup.SetParent(&panel, Keep::Local);
        // Measured while the popup is still being set up, before a frame has run, so the bar must
        // already follow the new parent.
        EXPECT_THAT(bar.ScreenRect(), Spans(170, 380, 370, 430));
    });
}

TEST_F(RectTransformTest, ACanvasPutUnderAnotherStopsFittingTheScreen) {
    Canvas& inner = Object::Create("Inner").Add<Canvas>();
    // Until now this canvas was a root of its own; under the panel it takes the panel's 200 by 200
    // pixels instead.
    inner.object.SetParent(&AddUi(root, "Panel", Place::Center().Size(400)), Keep::Local);
    RunFrames();
    EXPECT_THAT(inner.rect.ScreenRect(), Spans(170, 380, 370, 580));
}

TEST_F(RectTransformTest, CanvasesInTheSceneAreMeasuredAndHitThroughTheCamera) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    Canvas& plane = Object::Create("Plane").Add<Canvas>(0, CanvasMode::CameraPlane);
    Button& button = AddUi<Button>(plane.object, "Play", Place::BottomLeft(200, 200).Size(200));
    // The plane must follow the camera to this odd position, or the pixels below would be off.
    camera.transform.SetPosition({3, 4, -20});
    RunFrames();

    EXPECT_THAT(button.rect.ScreenRect(), Spans(50, 50, 150, 150));
    EXPECT_EQ(UiPointer::Raycast({145, 145}), &button.object);
    EXPECT_EQ(UiPointer::Raycast({155, 145}), nullptr);
    // Takes the button's position in the scene back to the overlay, where it must match the middle
    // of its rectangle on the screen.
    EXPECT_THAT(Vec2(canvas.FromScene(button.transform.Position())), IsNear(Vec2(100, 100), 0.01f));
}

}  // namespace
}  // namespace Testing
