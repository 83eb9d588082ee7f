/*
 * Checks when a box of the interface spares the cameras from drawing the scene behind it. The
 * fixture sets one cube before one camera, so a captured frame counts 1 renderer when the scene is
 * drawn and 0 when it is skipped. One plain cover proves the skip, then a table of covers, each
 * with a single flaw, proves that the cube is drawn again.
 */
#include "engine/render/graphics.h"
#include "engine/render/render.h"
#include "ui_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// A cube in view of a camera, under an overlay that may hide it.
class CoverTest : public UiTest {
protected:
    CoverTest() {
        camera.transform.SetPosition({0, 0, -10});
        Object::Create("Cube").Add<MeshRenderer>(Primitives::Cube(), Material::Unlit("Plain", Color::White));
    }

    Box& AddCover(Object& parent, const Place& place = Place::Fill()) {
        return AddUi<Box>(parent, "Cover", place, Color::Hex(0x2b2350));
    }

    /// How many renderers the cameras drew.
    int DrawnRenderers() {
        // The capture renders the frame that the statistics are then read from, so the order
        // matters.
        graphics.Capture();
        return graphics.Stats().renderers;
    }

    Graphics& graphics = Use<Graphics>();
    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(CoverTest, AnOpaqueOverlayOverTheWholeScreenSparesWhatLiesUnderIt) {
    EXPECT_EQ(DrawnRenderers(), 1);
    Object& covered = AddUi(root, "Covered", Place::Fill());
    AddCover(covered);
    // Added after the cover, so it is drawn on top of it, and far too small to hide the scene
    // itself.
    AddUi<Box>(root, "Mark", Place::Center().Size(100, 100), Color::Hex(0x0000ff));
    EXPECT_EQ(DrawnRenderers(), 0);
    // What is drawn over the cover still shows.
    const Color middle = graphics.Capture().At(int(Middle.x), int(Middle.y));
    EXPECT_GT(middle.b, 0.9f);
    EXPECT_LT(middle.r, 0.1f);
    // The plain cover has to go, or it would keep the count at 0 for each case below.
    covered.SetActive(false);

    const std::tuple<const char*, Place, std::function<void(Box&)>> showThrough[] = {
        {"see-through", Place::Fill(), [](Box& cover) { cover.color.a = 0.99f; }},
        {"faded by a group", Place::Fill(), [](Box& cover) { cover.object.Add<CanvasGroup>().alpha = 0.5f; }},
        {"round corners", Place::Fill(), [](Box& cover) { cover.radius = 10; }},
        {"soft", Place::Fill(), [](Box& cover) { cover.Soft(4); }},
        {"turned", Place::Fill(), [](Box& cover) { cover.transform.SetLocalAngle(1); }},
        {"additive", Place::Fill(), [](Box& cover) { cover.additive = true; }},
        {"short of an edge", Place::Fill(2), [](Box&) {}},
        {"clipped", Place::Fill(),
         [](Box& cover) {
             cover.object.Add<RectClip>().padding = {0, 0, 10, 0};
         }},
    };
    // Each cover gets a layer of its own that is switched off afterwards, so that no case sees the
    // cover of another. An inset of 2 units, a single pixel, is already enough to bring the cube
    // back.
    for (const auto& [name, place, change] : showThrough) {
        Object& layer = AddUi(root, "Layer", Place::Fill());
        change(AddCover(layer, place));
        EXPECT_EQ(DrawnRenderers(), 1) << name;
        layer.SetActive(false);
    }
}

}  // namespace
}  // namespace Testing
