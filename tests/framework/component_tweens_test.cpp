/*
 * Plays component tweens over simulated time and compares the value they drive with one worked out
 * by hand. Most tests use a slider that covers one unit in one second, so its x reads directly as
 * the share of the run that is done. The base tween gives delay, reversal, easing, looping,
 * stopping and resuming; an animation starts several tweens at offsets and reports one common end.
 * Other tests drive scale, rotation, colour, layout and pictures through the same calls. Callbacks
 * write into the fixture's notes, which show which ends were reported and in what order.
 */
#include "engine/render/camera.h"
#include "engine/render/flat/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui.h"
#include "framework/tweens/mb_render_tweens.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "framework/tweens/mb_tween_animation.h"
#include "framework/tweens/mb_ui_tweens.h"
#include "framework_test.h"

using namespace Engine;
using namespace Gonflo;
using namespace testing;
using Testing::IsNear;

namespace {

// Serves as a tolerance: the plain slider moves one unit a second, so a slip of 0.02 s shifts x by
// 0.02.
constexpr float Frame = 0.02f;

class ComponentTweenTest : public Testing::FrameworkTest {
protected:
    /// From x = 0 to 1 in a second.
    MBTweenPosition& Slider() {
        auto& slider = Object::Create("Slider").Add<MBTweenPosition>();
        slider.endPosition = {1, 0, 0};
        slider.duration = 1;
        return slider;
    }
    static float X(const Component& moved) { return moved.transform.Position().x; }

    MBTweenPosition& tween = Slider();
};

TEST_F(ComponentTweenTest, WaitsMovesAndReversesFromWhereItIs) {
    tween.onEndStateSet.Subscribe(*this, Note("end"));
    tween.onBeginStateSet.Subscribe(*this, Note("begin"));
    EXPECT_TRUE(tween.IsInBeginState());
    tween.SetEndState(0.5f, 1);
    // The first 0.5 s are delay, so 0.9 s leave 0.4 s of movement and x at 0.4.
    RunSeconds(0.9f);
    EXPECT_NEAR(X(tween), 0.4f, Frame);
    // Turning back at 0.4 takes 0.4 s and not the full second, which is why 0.45 s are enough to
    // arrive.
    tween.SetBeginState(0, 1);
    RunSeconds(0.45f);
    EXPECT_TRUE(tween.IsInBeginState());
    tween.SetEndStateImmediately();
    EXPECT_EQ(X(tween), 1);
    // "end" is missing on purpose: the forward run was turned round before it arrived, and setting
    // the end state immediately does not raise the event.
    EXPECT_THAT(notes, ElementsAre("begin"));
}

TEST_F(ComponentTweenTest, EasesAndLoops) {
    using enum EasingMethod;
    using Loop = MBTweenBase::LoopType;
    // Expected values by hand: 0.5 cubed is 0.125, the sine of 45 degrees is 0.707, and 1 - 2 *
    // 0.25 * 0.25 is 0.875. A step still stands at 0 after 0.4 s. With the method None the type is
    // ignored and the run is straight, so 1.25 s gives 0.25 when it starts over and 0.75 when it
    // swings back.
    const struct {
        EasingMethod method;
        EasingType type;
        Loop loop;
        float seconds, expected;
    } cases[] = {
        {EaseIn, EasingType::Cubic, Loop::None, 0.5f, 0.125f},
        {EaseOut, EasingType::Sine, Loop::None, 0.5f, 0.707f},
        {EaseInOut, EasingType::Quadratic, Loop::None, 0.75f, 0.875f},
        {EaseOut, EasingType::Step, Loop::None, 0.4f, 0},
        {None, EasingType::Step, Loop::Loop, 1.25f, 0.25f},
        {None, EasingType::Step, Loop::PingPong, 1.25f, 0.75f},
    };
    for (const auto& [method, type, loop, seconds, expected] : cases) {
        MBTweenPosition& slider = Slider();
        slider.easingMethod = method;
        slider.easingType = type;
        slider.looping = loop;
        slider.SetEndState();
        RunSeconds(seconds);
        EXPECT_NEAR(X(slider), expected, Frame);
    }
}

TEST_F(ComponentTweenTest, FollowsAnEngineEaseAndItsOvershoot) {
    tween.UseEase(Ease::OutBack);
    tween.SetEndState();
    float elapsed = 0;
    for (const float at : {0.3f, 0.5f, 0.7f, 0.9f}) {
        RunSeconds(at - elapsed);
        elapsed = at;
        // The curve is steeper than a straight run here, about 1.6 units a second at 0.3, so the
        // same slip in time costs more than `Frame` allows.
        EXPECT_NEAR(X(tween), Eased(Ease::OutBack, at), 0.04f) << at;
    }
    RunSeconds(0.2f);
    EXPECT_EQ(X(tween), 1);
    // Backward it runs the same curve the other way, and so first swings out past the end state.
    tween.SetBeginState();
    // After 0.3 s backward the run stands at 0.7 of the curve, where the usual OutBack formula
    // gives about 1.08.
    RunSeconds(0.3f);
    EXPECT_GT(X(tween), 1.05f);
}

TEST_F(ComponentTweenTest, ResumesOnlyARunThatWasStopped) {
    tween.Resume();
    EXPECT_FALSE(tween.IsRunning());
    tween.SetEndState();
    RunSeconds(0.3f);
    tween.Stop();
    RunSeconds(0.3f);
    tween.Resume();
    RunSeconds(0.3f);
    // The 0.3 s spent stopped do not count: 0.3 before and 0.3 after make 0.6.
    EXPECT_NEAR(X(tween), 0.6f, Frame);
}

TEST_F(ComponentTweenTest, ArrivesWithNoDurationAndWithNoWayToGo) {
    tween.duration = 0;
    MBTweenPosition& still = Slider();
    still.endPosition = still.startPosition;
    still.smooth = true;
    auto& animation = Object::Create("Animation").Add<MBTweenAnimation>();
    animation.tweens = {{tween}, {still}};
    animation.onEndStateSet.Subscribe(*this, Note("end"));
    animation.SetEndState();
    // A second request during or after the same run must not report a second end, so the notes
    // hold "end" once.
    animation.SetEndState();
    RunSeconds(1.1f);
    EXPECT_THAT(notes, ElementsAre("end"));
    EXPECT_EQ(X(tween), 1);
    EXPECT_EQ(X(still), 0);
}

TEST_F(ComponentTweenTest, AnAnimationMirrorsItsOrderBackwardAndThenHidesItsRoot) {
    MBTweenPosition& later = Slider();
    auto& animation = Object::Create("Animation").Add<MBTweenAnimation>();
    // The second entry starts 0.5 s late, so the whole animation lasts 1.5 s. At 0.75 s the first
    // slider is at 0.75 and the late one at 0.25.
    animation.tweens = {{tween}, {later, 0.5f}};
    animation.rootToDeactivate = Object::Create("Root");
    animation.SetEndState();
    RunSeconds(0.75f);
    EXPECT_THAT(Vec2(X(tween), X(later)), IsNear(Vec2(0.75f, 0.25f), 2 * Frame));
    RunSeconds(1);
    EXPECT_TRUE(animation.IsInEndState());

    animation.SetBeginState();
    RunSeconds(0.75f);
    // Backward the late slider leaves at once and has gone from 1 to 0.25 after 0.75 s, while the
    // first waits 0.5 s and has gone from 1 to 0.75. The pair equals the forward one because 0.75
    // s is the middle of the run.
    EXPECT_THAT(Vec2(X(tween), X(later)), IsNear(Vec2(0.75f, 0.25f), 2 * Frame));
    // The root has to stay active while parts are still moving; it goes off once the begin state
    // is reached.
    EXPECT_TRUE(animation.rootToDeactivate->ActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(animation.rootToDeactivate->ActiveSelf());
}

TEST_F(ComponentTweenTest, RunsStartedFromCodeBeginAtThePresentValue) {
    Object& parent = Object::Create("Parent");
    parent.transform.SetPosition({10, 0, 0});
    Object& child = parent.AddChild("Child");
    const Camera& camera = child.Add<Camera>();
    Object& panel = AddUi(Object::Create("Canvas").Add<Canvas>().object, "Panel", Place::Center(100, 0));

    MBTweenPositionGlobal::MoveTo(child, {20, 0, 0}, 1);
    MBTweenScale::ScaleTo(child, Vec3(3), 1);
    MBTweenRotation::RotateTo(child, {0, 0, 270}, 1);
    MBTweenFOV::ChangeFOVTo(child, 40, 1);
    MBTweenUIPosition::MoveTo(panel, {100, 50}, 1);
    // Half the time gives the middle between the present value and the goal: x from 10 to 20 is
    // 15, scale from 1 to 3 is 2, and y from 0 to 50 is 25.
    RunSeconds(0.5f);
    EXPECT_NEAR(X(camera), 15, 0.01f);
    EXPECT_NEAR(child.transform.LocalScale().y, 2, 0.01f);
    // The turn takes the short way: 270 is reached as -90, whose half is -45, read back as 315.
    // The long way would show 135 here.
    EXPECT_NEAR(child.transform.LocalEuler().z, 315, 0.1f);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.01f);
    EXPECT_THAT(RectOf(panel).AnchoredPosition(), IsNear(Vec2(100, 25), 0.01f));
}

TEST_F(ComponentTweenTest, ColoursAndLayoutsStopAtTheirEndWhereAPositionOvershoots) {
    Object& panel = AddUi(Object::Create("Canvas").Add<Canvas>().object, "Panel");
    const Box& box = panel.Add<Box>(Color::Black);
    auto& tint = panel.Add<MBTweenColor>();
    tint.startColor = Color::Black;
    tint.endColor = Color::White;
    auto& element = panel.Add<LayoutElement>();
    auto& grow = MBTweenLayoutElement::ChangeLayoutTo(panel, element.flexible, {80, 40}, element.minSize, 1);
    // The minimum was handed over as it already stood, so the tween has nothing to change there
    // and must not overwrite a value set later by other code.
    element.minSize = {5, 5};
    auto& gloss = tween.object.Add<MBTweenShaderFloat>();
    gloss.renderers = {tween.object.Add<SpriteRenderer>()};
    gloss.propertyName = Property::Gloss;
    gloss.endParam = 0.5f;

    for (MBTweenBase* played : std::initializer_list<MBTweenBase*>{&tween, &tint, &grow, &gloss}) {
        played->easingMethod = EasingMethod::Curve;
        // The curve ends at 2, twice the way. The position follows it to x = 2, while colour,
        // layout and shader value are held at their end.
        played->curve.keys = {{0, 0}, {1, 2}};
        played->SetEndStateImmediately();
    }
    EXPECT_EQ(X(tween), 2);
    EXPECT_EQ(box.color, Color::White);
    EXPECT_EQ(element.preferredSize, Vec2(80, 40));
    EXPECT_EQ(element.minSize, Vec2(5, 5));
    EXPECT_EQ(gloss.renderers[0]->overrides.GetFloat(Property::Gloss), 0.5f);
}

TEST_F(ComponentTweenTest, APausedAnimationGoesOnFromWhereItWas) {
    auto& animation = Object::Create("Animation").Add<MBTweenAnimation>();
    animation.tweens = {{tween}};
    animation.onEndStateSet.Subscribe(*this, Note("end"));
    tween.onBeginStateSet.Subscribe(*this, Note("begin"));
    // A tween that has never run has nowhere to arrive.
    animation.Pause();
    animation.Unpause();
    // Had the pause and unpause above started anything, "begin" would turn up in the notes checked
    // at the end of this test.
    RunFrames(2);

    animation.SetEndState();
    RunSeconds(0.5f);
    animation.Pause();
    RunSeconds(1);
    EXPECT_NEAR(X(tween), 0.5f, Frame);
    EXPECT_THAT(notes, IsEmpty());
    animation.Unpause();
    // 0.5 s before the pause and 0.6 s after it pass the one second of the run; the second spent
    // paused adds nothing.
    RunSeconds(0.6f);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(ComponentTweenTest, APictureSequenceTakesTurnsAndWrapsToItsFirstPicture) {
    Image& image = AddUi<Image>(Object::Create("Canvas").Add<Canvas>().object, "Balloon");
    auto& breath = image.object.Add<MBTweenSpriteAnimation>();
    breath.targetImage = image;
    for (const char* frame : {"a", "b", "c", "d"}) breath.sprites.emplace_back(frame);
    breath.duration = 1;
    breath.looping = MBTweenBase::LoopType::Loop;
    std::string shown;
    breath.SetEndState();
    // Half-way through each picture's share of the run.
    RunSeconds(0.125f);
    for (int step = 0; step < 8; ++step) {
        shown += image.GetSprite().Name();
        // Four pictures share one second, so each step of 0.25 s lands in the middle of the next
        // one, clear of the moments of change. Eight steps make two rounds.
        RunSeconds(0.25f);
    }
    EXPECT_EQ(shown, "abcdabcd");
    breath.looping = MBTweenBase::LoopType::None;
    breath.SetEndStateImmediately();
    // The exact end lies one past the last picture and wraps to the first, so this is "a" and not
    // "d".
    EXPECT_EQ(image.GetSprite().Name(), "a");
}

TEST_F(ComponentTweenTest, APanelGrowsToItsSizeWithoutOvershootingIt) {
    Object& ribbon = AddUi(Object::Create("Canvas").Add<Canvas>().object, "Ribbon", Place::Center().Size(200, 100));
    auto& unfold = ribbon.Add<MBTweenRectTransformSize>();
    unfold.startSize = {60, 100};
    unfold.endSize = {200, 100};
    unfold.duration = 1;
    unfold.UseEase(Ease::OutBack);
    unfold.SetBeginStateImmediately();
    EXPECT_EQ(RectOf(ribbon).GetPlace().sizeDelta, Vec2(60, 100));
    float widest = 0;
    unfold.SetEndState();
    // Twelve steps of 0.1 s outlast the run of one second and sample the stretch where OutBack
    // goes beyond 1. The width must still peak at exactly 200.
    for (int step = 0; step < 12; ++step) {
        RunSeconds(0.1f);
        widest = std::max(widest, RectOf(ribbon).GetPlace().sizeDelta.x);
    }
    EXPECT_EQ(widest, 200);
    EXPECT_TRUE(unfold.IsInEndState());
}

}  // namespace
