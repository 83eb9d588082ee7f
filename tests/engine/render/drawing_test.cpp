/*
 * Draws small scenes and checks the colours of single pixels, along with draw statistics, texture
 * memory and the conversion between screen and world points. The fixture sets up a window, a white
 * background and a camera at z = -10 that looks along positive z, so a smaller z is nearer to the
 * viewer. Tests add meshes through its helper and probe the picture at world positions. Each probe
 * captures the scene anew, so a change made between two probes shows in the second.
 */
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/image/texture.h"
#include "engine/render/render.h"
#include "engine/render/veil.h"
#include "engine/text/world_text.h"
#include "support/world_test.h"

using namespace Engine;

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Compares red, green and blue by their distance and ignores alpha. The tolerance leaves room for
// rounding and slight shading differences.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.05f;
}

class DrawingTest : public Testing::WorldTest {
protected:
    DrawingTest() {
        Screen::SetWindowSize(150, 200);
        camera.transform.SetPosition({0, 0, -10});
        camera.background = Color::White;
    }

    MeshRenderer& Add(MeshPtr mesh, Vec3 position, Color color, float size = 2) {
        Object& object = Object::Create("Mesh");
        object.transform.SetPosition(position);
        object.transform.SetLocalScale(size);
        auto& renderer = object.Add<MeshRenderer>(mesh, Material::Unlit("Plain", color));
        // Shadows would tint the pixels that tests compare, so a test that wants them turns them
        // on.
        renderer.castShadows = false;
        return renderer;
    }

    // Takes a point on the plane z = 0 and returns what is drawn there, which may be something
    // nearer or farther on the same line of sight.
    Color SeenAt(Vec2 world) {
        const Vec3 screen = camera.WorldToScreenPoint({world, 0});
        // Screen y counts from the bottom and picture rows from the top: at a height of 200, y = 0
        // is row 199.
        return graphics.Capture().At(int(screen.x), Screen::Height() - 1 - int(screen.y));
    }

    /// Counts the pixels of a black and white scene that are neither.
    int GreyPixels() {
        const Picture picture = graphics.Capture();
        int count = 0;
        // Looks at the first of each pixel's four bytes. The remainder by 255 is 0 for just 0 and
        // 255, so any value between them counts as grey.
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) count += picture.pixels[i] % 255 != 0;
        return count;
    }

    Graphics& graphics = Use<Graphics>();
    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(DrawingTest, SeeThroughThingsBlendByOrderThenDepthAndSolidsHideThem) {
    Add(Primitives::Sphere(), {0, 0, -1}, Red.WithAlpha(0.5f));
    MeshRenderer& far = Add(Primitives::Quad(), {0, 0, 1}, Blue.WithAlpha(0.5f));
    // Blue over white gives (0.5, 0.5, 1), and red over that gives (0.75, 0.25, 0.5).
    EXPECT_THAT(SeenAt({}), LooksLike(Color{0.75f, 0.25f, 0.5f}));

    // The higher order makes the far quad blend last, over the nearer sphere, which swaps the
    // shares of red and blue.
    far.sortingOrder = 1;
    EXPECT_THAT(SeenAt({}), LooksLike(Color{0.5f, 0.25f, 0.75f}));

    // A solid hides what is behind it by depth, even with the lowest order in the scene.
    Add(Primitives::Sphere(), {0, 0, -3}, Green).sortingOrder = -5;
    EXPECT_THAT(SeenAt({}), LooksLike(Green));
}

TEST_F(DrawingTest, VeilsFadeSolidsTooAndMultiply) {
    Object& room = Object::Create("Room");
    Object& ball = Add(Primitives::Sphere(), {}, Red).object;
    ball.SetParent(&room);
    room.Add<Veil>().opacity = 0.5f;
    EXPECT_THAT(SeenAt({}), LooksLike(Color{1, 0.5f, 0.5f}));

    ball.Add<Veil>().opacity = 0.5f;
    // Both veils apply: 0.5 * 0.5 = 0.25 of red over white leaves 0.75 in green and blue.
    EXPECT_THAT(SeenAt({}), LooksLike(Color{1, 0.75f, 0.75f}));
    // What the layout check takes to be seen of it.
    EXPECT_FLOAT_EQ(Veil::OpacityOver(ball), 0.25f);
    EXPECT_FLOAT_EQ(Veil::OpacityOver(room), 0.5f);
}

TEST_F(DrawingTest, ABallHasDepthAndIsAsWideAsItsScale) {
    Add(Primitives::Sphere(), {}, Red, 4).transform.SetLocalScale({6, 4, 4});
    // The quad lies in front of the ball's centre but behind its surface at z = -2. A ball drawn
    // as a flat disc would let it show.
    Add(Primitives::Quad(), {0, 0, -1.2f}, Blue, 1);
    EXPECT_THAT(SeenAt({}), LooksLike(Red));
    EXPECT_THAT(SeenAt({2.85f, 0}), LooksLike(Red));
    EXPECT_THAT(SeenAt({3.15f, 0}), LooksLike(Color::White));
    EXPECT_THAT(SeenAt({0, 2.15f}), LooksLike(Color::White));
}

TEST_F(DrawingTest, OnlyFrontsAreDrawnAlsoWhenMirrored) {
    MeshRenderer& quad = Add(Primitives::Quad(), {}, Red);
    // A negative scale turns the winding of the triangles round, which must not make the front
    // count as a back.
    quad.transform.SetLocalScale({-2, 2, 2});
    EXPECT_THAT(SeenAt({}), LooksLike(Red));
    quad.transform.SetLocalEuler({0, 180, 0});
    EXPECT_THAT(SeenAt({}), LooksLike(Color::White));
    quad.OwnMaterial().doubleSided = true;
    EXPECT_THAT(SeenAt({}), LooksLike(Red));
}

TEST_F(DrawingTest, AGradientFollowsWorldHeightAcrossLargeTriangles) {
    MeshRenderer& quad = Add(Primitives::Quad(), {}, Color::White, 10);
    quad.OwnMaterial().SetGradient(-2, Red, 2, Blue);
    quad.overrides.SetColor(Property::OverTopColor, Green);
    EXPECT_THAT(SeenAt({0, -2.2f}), LooksLike(Red));
    // A height of 1 is (1 + 2) / 4 = 0.75 of the way from red to blue. Below the range the bottom
    // colour goes on, and above it the override takes over.
    EXPECT_THAT(SeenAt({0, 1}), LooksLike(Color{0.25f, 0, 0.75f}));
    EXPECT_THAT(SeenAt({0, 2.2f}), LooksLike(Green));
}

TEST_F(DrawingTest, WhatIsOutOfViewOrOnAnotherLayerCostsNothing) {
    // The three cubes are left out for different reasons: too far to the side, behind the camera,
    // and on a layer that the mask lacks.
    MeshRenderer& aside = Add(Primitives::Cube(), {20, 0, 0}, Red);
    Add(Primitives::Cube(), {0, 0, -20}, Red);
    Add(Primitives::Cube(), {}, Red).object.SetLayer(3);
    camera.cullingMask = 1;
    graphics.Capture();
    EXPECT_EQ(graphics.Stats().renderers, 0);
    EXPECT_EQ(graphics.Stats().drawCalls, 0);
    EXPECT_FALSE(aside.IsVisible());

    aside.transform.SetPosition({5, 0, 0});
    // Answers for the new position although nothing has been captured since the move.
    EXPECT_TRUE(aside.IsVisible());
    EXPECT_THAT(SeenAt({4.2f, 0}), LooksLike(Red));
}

TEST_F(DrawingTest, TheLowestQualityDropsShadowsAndSmoothing) {
    MeshRenderer& quad = Add(Primitives::Quad(), {}, Color::Black, 4);
    // Slanted edges cut through pixels, and smoothing turns those grey. Upright ones might fall
    // between pixels and leave nothing to count.
    quad.transform.SetLocalAngle(20);
    const int smoothed = GreyPixels();
    EXPECT_GT(smoothed, 100);
    quad.castShadows = true;
    EXPECT_GT(GreyPixels(), 2 * smoothed);

    graphics.SetQualityLevel(0);
    EXPECT_EQ(GreyPixels(), 0);
}

TEST_F(DrawingTest, ALowerRenderScaleBlursButMovesNothing) {
    // This level draws without smoothing, so any grey below comes from the render scale.
    graphics.SetQualityLevel(0);
    Add(Primitives::Quad(), {2, 3, 0}, Color::Black);
    Screen::SetRenderScale(0.5f);
    EXPECT_GT(GreyPixels(), 0);
    // The quad covers x from 1 to 3 and y from 2 to 4. It stands off centre both ways, so a
    // shifted picture would miss these points.
    EXPECT_THAT(SeenAt({2.7f, 3.7f}), LooksLike(Color::Black));
    EXPECT_THAT(SeenAt({3.3f, 3.7f}), LooksLike(Color::White));
}

TEST_F(DrawingTest, ADashedLineHasGapsAndKeepsItsWidthUnderScale) {
    LineRenderer& line = Object::Create("Line").Add<LineRenderer>();
    line.transform.SetLocalScale(3);
    // The scale stretches the line to x from -3 to 3. The repeated point makes a piece of no
    // length, which must not upset the dashes.
    line.points = {{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    line.style = {0.5f, 0.5f, Red, Red, false, 2, 1};
    // Dashes of 2 and gaps of 1 count in world units: red from -3 to -1, a gap up to 0, red again
    // up to 2.
    EXPECT_THAT(SeenAt({-2, 0}), LooksLike(Red));
    EXPECT_THAT(SeenAt({-0.5f, 0}), LooksLike(Color::White));
    EXPECT_THAT(SeenAt({1, 0.1f}), LooksLike(Red));
    // The line reaches 0.25 to either side. If its width grew with the scale it would reach 0.75
    // and cover this point.
    EXPECT_THAT(SeenAt({1, 0.4f}), LooksLike(Color::White));
}

TEST_F(DrawingTest, DegenerateThingsDrawNothingAndABrokenMeshIsReported) {
    Add(Primitives::Sphere(), {}, Red, 0).castShadows = true;
    Add(Primitives::Cube(), {}, Red, 0).castShadows = true;
    Add(nullptr, {}, Red);
    Object::Create("Line").Add<LineRenderer>().points = {Vec3(0), Vec3(0)};
    const auto broken = std::make_shared<Mesh>(*Primitives::Quad());
    // A quad has four corners, so index 9 points past them. This is the one thing here that gets
    // logged.
    broken->SetTriangles({0, 1, 9});
    Add(broken, {}, Red);
    EXPECT_THAT(SeenAt({}), LooksLike(Color::White));
    EXPECT_THAT(TakeLog(Log::Level::Exception), testing::SizeIs(1));
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatShowsUprightInTheSameFrame) {
    Camera& preview = Object::Create("Preview").Add<Camera>();
    preview.transform.SetPosition({100, 0, -10});
    preview.orthographic = true;
    preview.background = Color::Clear;
    preview.target = Texture::Create(64, 64, Texture::Format::Target);
    // The sphere is up and to the right of the preview camera's centre, so a picture shown upside
    // down would swap the two colours expected below.
    Add(Primitives::Sphere(), {102.5f, 2.5f, 0}, Red, 4);
    Object::Create("Picture").Add<SpriteRenderer>(Sprite(preview.target), Vec2(4));

    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_THAT(SeenAt({1, 1}), LooksLike(Red));
    EXPECT_THAT(SeenAt({1, -1}), LooksLike(Color::White));
}

TEST_F(DrawingTest, ADrawnTextureLeavesItsPixelsToTheCardAndKeepsOnlyTheChangesItHasNotSeen) {
    constexpr int Side = 32;
    constexpr std::size_t Bytes = Side * Side * 4;
    const auto filled = [](Color color) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < Side * Side; ++i)
            pixels.insert(pixels.end(),
                          {std::uint8_t(color.r * 255), std::uint8_t(color.g * 255), std::uint8_t(color.b * 255), 255});
        return pixels;
    };
    const auto texture = Texture::Create(Side, Side, Texture::Format::Rgba, filled(Red));
    Object::Create("Picture").Add<SpriteRenderer>(Sprite(texture), Vec2(4));
    EXPECT_EQ(texture->BytesInMemory(), Bytes);

    EXPECT_THAT(SeenAt({}), LooksLike(Red));
    // Once drawn, the pixels are with the graphics card and the copy in memory is given up. An
    // update holds its bytes until the next draw.
    EXPECT_EQ(texture->BytesInMemory(), 0);

    texture->Update(0, 0, Side, Side, filled(Blue));
    EXPECT_EQ(texture->BytesInMemory(), Bytes);
    EXPECT_THAT(SeenAt({}), LooksLike(Blue));
    EXPECT_EQ(texture->BytesInMemory(), 0);
}

TEST_F(DrawingTest, ALaterCameraIsHiddenByNothingThatAnEarlierOneDrew) {
    constexpr int OverlayLayer = 5;
    Camera& over = Object::Create("Over").Add<Camera>();
    over.transform.SetPosition({0, 0, -10});
    over.order = 1;
    over.background = Color::Clear;
    over.cullingMask = 1u << OverlayLayer;
    camera.cullingMask &= ~over.cullingMask;
    // The sphere is nearer than the quad, so depth left over from the first camera would hide the
    // second camera's picture.
    Add(Primitives::Sphere(), {0, 0, -5}, Red);
    Add(Primitives::Quad(), {0, 0, 5}, Blue).object.SetLayer(OverlayLayer);

    // Twice, as the second frame finds the depth of the first.
    EXPECT_THAT(SeenAt({}), LooksLike(Blue));
    EXPECT_THAT(SeenAt({}), LooksLike(Blue));
    // With nothing to draw, the second camera's clear background must leave the first picture
    // standing.
    over.cullingMask = 0;
    EXPECT_THAT(SeenAt({}), LooksLike(Red));
}

TEST_F(DrawingTest, ALiftedTextShowsOnABallWithoutMoving) {
    WorldText& text = Object::Create("Text").Add<WorldText>("I", TextStyle{.size = 3, .color = Blue});
    text.transform.SetPosition({3, 2, 0});
    Add(Primitives::Sphere(), {3, 2, 0}, Red, 4);
    EXPECT_THAT(SeenAt({3, 2}), LooksLike(Red));
    // The ball's radius is 2 and the text sits at its centre, so this brings it just in front of
    // the surface.
    text.lift = 2.04f;
    EXPECT_THAT(SeenAt({3, 2}), LooksLike(Blue));
}

TEST_F(DrawingTest, ScreenAndWorldPointsConvertBothWays) {
    camera.transform.SetLocalEuler({10, -15, 0});
    const Vec3 point{1, -2, 0.5f};
    const Vec3 screen = camera.WorldToScreenPoint(point);
    // The z from the first conversion is needed to find the way back. ScreenToPlane finds the
    // depth from the given plane instead.
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), Testing::IsNear(point, 1e-3f));
    EXPECT_THAT(camera.ScreenToPlane(screen, point.z), Testing::IsNear(point, 1e-3f));
}

}  // namespace
