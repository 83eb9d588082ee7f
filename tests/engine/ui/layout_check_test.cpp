#include "engine/ui/layout_check.h"
#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/particles/particle_system.h"
#include "engine/text/world_text.h"
#include "engine/ui/pointer/pointer_router.h"
#include "ui_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// A button with its own word, and a caption below it, on a canvas twice the screen's size.
class LayoutCheckTest : public UiTest {
protected:
    Label& AddText(Object& parent, std::string name, const Place& place, std::string_view text) {
        return AddUi<Label>(parent, std::move(name), place, text, TextStyle{.size = 60});
    }

    Button& button = AddUi<Button>(root, "Play", Place::Center(0, 200).Size(400, 160));
    Label& word = AddText(button.object, "Word", Place::Fill(), "Play");
    Label& caption = AddText(root, "Caption", Place::Center(0, -200).Size(600, 100), "Level 3");
};

TEST_F(LayoutCheckTest, ATextOnItsOwnButtonIsNoFaultButOneThatCollidesIs) {
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());

    caption.rect.SetPlace(Place::Center(0, 200).Size(600, 100));
    EXPECT_THAT(LayoutCheck::Faults(),
                ElementsAre("button Play overlaps \"Level 3\"", "\"Play\" overlaps \"Level 3\""));

    // Said where it is built: a badge on a button.
    caption.object.Add<DeclaredOverlap>().over = button.object;
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());
}

TEST_F(LayoutCheckTest, ATextCutByTheScreenOrTooLongForItsBoxIsAFault) {
    caption.rect.SetPlace(Place::Center(0, -960).Size(600, 100));
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("\"Level 3\" is cut by the edge of the screen"));

    caption.rect.SetPlace(Place::Center(0, -200).Size(600, 100));
    caption.SetStyle({.size = 60, .minScale = 1});
    caption.SetText("A caption far too long to fit");
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("\"A caption far too long to fit\" does not fit its box"));
}

TEST_F(LayoutCheckTest, WhatAClipCutsAwayOverlapsNothing) {
    // A window that the caption scrolls through, ending where the button begins.
    Object& window = AddUi(root, "Window", Place::Center(0, -80).Size(600, 400));
    window.Add<RectClip>();
    caption.object.SetParent(&window);
    caption.rect.SetPlace(Place::Center(0, 200).Size(600, 100));
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());

    RectOf(window).SetPlace(Place::Center(0, 0).Size(600, 400));
    EXPECT_THAT(LayoutCheck::Faults(),
                ElementsAre("button Play overlaps \"Level 3\"", "\"Play\" overlaps \"Level 3\""));
}

TEST_F(LayoutCheckTest, WhatIsTurnedIsMeasuredByItsTurnedOutline) {
    // Words turned alike side by side, as those on a wheel's wedges, are as far apart as they look.
    caption.transform.SetLocalAngle(45);
    Label& twin = AddText(root, "Twin", Place::Center(60, -260).Size(600, 100), "Level 3");
    twin.transform.SetLocalAngle(45);
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());
    twin.object.SetActive(false);
    caption.transform.SetLocalAngle(0);

    // A card whose caption lies close under its button, as the card wobbles.
    Object& card = AddUi(root, "Card", Place::Center().Size(700, 700));
    button.object.SetParent(&card);
    caption.object.SetParent(&card);
    caption.rect.SetPlace(Place::Center(0, 80).Size(600, 100));
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());
    card.transform.SetLocalAngle(-10);
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());

    // Turned on its own, it does reach under the button.
    card.transform.SetLocalAngle(0);
    caption.transform.SetLocalAngle(30);
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("button Play overlaps \"Level 3\""));
}

TEST_F(LayoutCheckTest, AButtonIsItsTouchRectangleAndATextItsEmAsDrawn) {
    Use<PointerRouter>().smallestTouch = 132;
    AddUi<Button>(root, "Small", Place::Center(0, -500).Size(60, 60));
    // Within the touch rectangle, beside the art.
    AddText(root, "Beside", Place::Center(0, -560).Size(300, 40), "Beside");
    caption.SetText("A caption far too long to fit its box at its full size");
    std::map<std::string, LayoutCheck::Box> buttons, texts;
    for (const LayoutCheck::Box& box : LayoutCheck::Boxes())
        (box.kind == LayoutCheck::Box::Kind::Text ? texts : buttons).emplace(box.what, box);
    // On a screen of half as many pixels as units.
    EXPECT_THAT(buttons.at("Small").rect, Spans(270 - 33, 230 - 33, 270 + 33, 230 + 33));
    EXPECT_THAT(buttons.at("Play").rect, Spans(170, 540, 370, 620));
    EXPECT_FLOAT_EQ(texts.at("Play").textSize, 30);
    EXPECT_FLOAT_EQ(texts.at("A caption far too long to fit its box at its full size").textSize,
                    caption.FittedSize() / 2);
    EXPECT_LT(caption.FittedSize(), 60);
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());
}

TEST_F(LayoutCheckTest, AButtonWhoseMiddleSomethingElseTakesIsCovered) {
    AddUi<Box>(root, "Sticker", Place::Center(0, 200).Size(100, 100)).Blocking();
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("button Play is covered by Canvas/Sticker"));
}

TEST_F(LayoutCheckTest, TwoFacesMayNotLieOnEachOther) {
    const auto addFace = [this](std::string name, const Place& place) {
        Object& face = AddUi<Box>(root, name, place).object;
        face.Add<LaidOutFace>().what = "the " + name;
        return &face;
    };
    addFace("pill", Place::Center(-300, 600).Size(300, 100));
    Object* dots = addFace("dots", Place::Center(-200, 620).Size(300, 60));
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("the pill overlaps the dots"));

    dots->Get<RectTransform>()->SetPlace(Place::Center(200, 620).Size(300, 60));
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());
}

TEST_F(LayoutCheckTest, AFaceInFrontOfAButtonHidesItButOneBehindItIsItsPanel) {
    // A strip that reaches up over the button's lower edge, short of its middle and of its word.
    Object& strip = AddUi<Box>(root, "Strip", Place::Center(0, 120).Size(600, 40)).object;
    strip.Add<LaidOutFace>().what = "the banner";
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("button Play overlaps the banner"));

    // Drawn first, it is what the button stands on.
    strip.SetAsFirstSibling();
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());
}

TEST_F(LayoutCheckTest, AFaceForOneObjectIsNoFaceToTheRest) {
    // A piece that the button is about, under the caption: the caption has no need to keep clear of it.
    Object& piece = AddUi<Box>(root, "Piece", Place::Center(0, -200).Size(300, 100)).object;
    auto& face = piece.Add<LaidOutFace>();
    face.what = "the piece";
    face.onlyFor = button.object;
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());

    // Over the button, it hides the button's word, and the button keeps clear of it.
    RectOf(piece).SetPlace(Place::Center(0, 200).Size(300, 100));
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("button Play overlaps the piece"));
}

TEST_F(LayoutCheckTest, AFaceInTheSceneIsWhatItShowsButNotTheBurstThatFliesOffIt) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.orthographic = true;
    camera.transform.SetPosition({0, 0, -10});
    Object& padlock = Object::Create("Padlock");
    padlock.Add<LaidOutFace>().what = "the padlock";
    padlock.Add<MeshRenderer>(Primitives::Quad(), Material::Unlit("Plain", Color::White));
    const auto faceWidth = [] {
        for (const LayoutCheck::Box& box : LayoutCheck::Boxes())
            if (box.kind == LayoutCheck::Box::Kind::Face) return box.rect.Size().x;
        return 0.f;
    };
    RunFrames();
    const float alone = faceWidth();
    EXPECT_GT(alone, 0);

    auto& burst = padlock.AddChild("Sparkles").Add<ParticleSystem>(ParticleSettings{.speed = 4});
    burst.Emit(20);
    RunSeconds(0.5f);
    ASSERT_GT(burst.WorldBounds().Size().x, 2);
    EXPECT_FLOAT_EQ(faceWidth(), alone);
}

TEST_F(LayoutCheckTest, WhatADimPutsOutOfPlayIsNotLookedAt) {
    caption.rect.SetPlace(Place::Center(0, 150).Size(600, 100));
    AddUi<Box>(root, "Dim", Place::Fill(), Color::Black.WithAlpha(0.5f)).Blocking();
    AddText(root, "Question", Place::Center().Size(600, 100), "Go on?");
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());
    EXPECT_EQ(LayoutCheck::Boxes().size(), 1);
}

TEST_F(LayoutCheckTest, ATextOverAPictureThatIsNoFaceCounts) {
    const auto addPicture = [this](std::string name, const Place& place) -> Image& {
        auto& picture = AddUi<Image>(root, std::move(name), place, "icons/coin");
        picture.preserveAspect = false;
        return picture;
    };
    Image& coin = addPicture("Coin", Place::Center(0, -200).Size(100, 100));
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("\"Level 3\" overlaps picture icons/coin"));

    // Round art leaves the corners of its square clear: a text there is apart from it.
    Rect letters;
    for (const LayoutCheck::Box& box : LayoutCheck::Boxes())
        if (box.what == "Level 3") letters = box.rect;
    const Vec2 corner = (letters.max + Vec2(30) - Middle) * 2.f;
    coin.rect.SetPlace(Place::Center(corner.x, corner.y).Size(200, 200));
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());

    // A title wholly on its ribbon lies on it; a sticker drawn over the title hides it, unless it is said to.
    addPicture("Ribbon", Place::Center(0, -600).Size(800, 200));
    AddText(root, "Title", Place::Center(0, -600).Size(600, 100), "Well done");
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());
    Image& sticker = addPicture("Sticker", Place::Center(0, -600).Size(100, 100));
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("\"Well done\" overlaps picture icons/coin"));
    sticker.object.Add<DeclaredOverlap>().overAnything = true;
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());
}

/// A camera that shows the world at 96 pixels a unit, its origin in the middle of the screen, and pieces of a room.
class LayoutCheckSceneTest : public LayoutCheckTest {
protected:
    LayoutCheckSceneTest() {
        camera.orthographic = true;
        camera.transform.SetPosition({0, 0, -10});
    }

    Object& AddPiece(const std::string& what, Vec2 at) {
        Object& piece = Object::Create(what);
        piece.Add<LaidOutFace>().what = "the " + what;
        piece.Add<MeshRenderer>(Primitives::Quad(), Material::Unlit("Plain", Color::White));
        piece.transform.SetPosition({at, 0});
        return piece;
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(LayoutCheckSceneTest, TheSceneKeepsClearOfItselfAndOfTheInterface) {
    Object& padlock = AddPiece("padlock", {-2, -3});
    Object& gate = AddPiece("gate", {-1.5f, -3});
    RunFrames();
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("the padlock in the scene overlaps the gate in the scene"));

    gate.transform.SetPosition({2, -3, 0});
    Object& number = Object::Create("Number");
    number.Add<WorldText>("12", TextStyle{.size = 0.5f});
    number.transform.SetPosition({2, -3, 0});
    RunFrames();
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("\"12\" in the scene overlaps the gate in the scene"));
    // A balloon's number passes through the gates by design.
    number.Add<DeclaredOverlap>().amongTheScene = true;
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());

    // Under a button of the interface, and cut by the top of the screen.
    padlock.transform.SetPosition({0, 1, 0});
    RunFrames();
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("the padlock in the scene overlaps button Play",
                                                   "the padlock in the scene overlaps \"Play\""));
    padlock.transform.SetPosition({0, 5, 0});
    RunFrames();
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("the padlock in the scene is cut by the edge of the screen"));
}

TEST_F(LayoutCheckSceneTest, WhatMovesAmongTheSceneIsSeenInPartAtAnEdge) {
    // Bouncing among the pieces, and seen in part at an edge as the camera moves, as an enemy is.
    Object& enemy = AddPiece("enemy", {2.5f, 4.7f});
    enemy.Add<DeclaredOverlap>().amongTheScene = true;
    AddPiece("padlock", {3, 4.7f});
    RunFrames();
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("the padlock in the scene is cut by the edge of the screen"));
}

TEST_F(LayoutCheckSceneTest, ANoticeMayLieOverWhatRoamsTheSceneAndStillKeepsClearOfItsPieces) {
    // As the prompt to play over the room's enemies before play.
    caption.object.Add<DeclaredOverlap>().overWhatMovesInTheScene = true;
    AddPiece("enemy", {0, -1}).Add<DeclaredOverlap>().amongTheScene = true;
    RunFrames();
    EXPECT_THAT(LayoutCheck::Faults(), IsEmpty());

    AddPiece("padlock", {0.5f, -1});
    RunFrames();
    EXPECT_THAT(LayoutCheck::Faults(), ElementsAre("the padlock in the scene overlaps \"Level 3\""));
}

}  // namespace
}  // namespace Testing
