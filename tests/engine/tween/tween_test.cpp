/*
 * Plays tweens, sequences and animator clips on one object and checks where it ends up and which
 * callbacks ran. The callbacks add a text to a shared list, so one comparison shows what fired,
 * how often and in what order. Each test builds its tweens, runs some seconds or frames, and then
 * reads the transform or the list.
 */
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "support/world_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TweenTest : public Testing::WorldTest {
protected:
    Tween::Callback Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    float X() const { return transform.LocalPosition().x; }

    // Has to stay above transform, which is a reference into it and is bound in order of
    // declaration.
    Object& object = Object::Create("target");
    Transform& transform = object.transform;
    std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    Tweens::MoveX(transform, 4, 1)
        .Relative()
        .SetDelay(0.5f)
        .OnComplete(*this, Note("complete"))
        .OnStop(*this, Note("stop"));
    RunSeconds(0.25f);
    transform.SetLocalPosition({1, 0, 0});
    RunSeconds(0.75f);
    // One second has passed, less the delay of 0.5, so the move is halfway in time, where the
    // default ease has covered 0.75. It starts from the 1 set during the delay, not from where the
    // object was at first.
    EXPECT_NEAR(X(), 1 + 4 * 0.75f, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(notes, ElementsAre("complete", "stop"));
}

TEST_F(TweenTest, Loops) {
    for (auto [type, expected] :
         {std::pair{LoopType::Restart, 0.5f}, {LoopType::Yoyo, 1.5f}, {LoopType::Incremental, 2.5f}}) {
        transform.SetLocalPosition({});
        // At a speed of 2, a distance of 2 takes one second, so 1.25 seconds is a quarter into the
        // second loop: 0.5 from the start again, 2 - 0.5 on the way back, or 2 + 0.5 further on.
        const Tween tween =
            Tweens::MoveX(transform, 2, 2).SpeedBased().SetEase(Ease::Linear).SetLoops(Tween::Forever, type);
        RunSeconds(1.25f);
        EXPECT_NEAR(X(), expected, 1e-3f);
        tween.Kill();
    }
}

TEST_F(TweenTest, EndsWithItsTargetAndSkipsCallbacksOfDeadOwners) {
    Object& other = Object::Create("other");
    Tweens::MoveX(transform, 1, 1).OnComplete(other, Note("dead owner"));
    Tweens::MoveX(other.transform, 1, 1).OnComplete(*this, Note("dead target")).OnStop(*this, Note("stop"));
    other.Destroy();
    RunSeconds(2);
    // A dead target ends its tween without completing it, yet the stop callback runs, as its owner
    // still lives.
    EXPECT_THAT(notes, ElementsAre("stop"));
}

TEST_F(TweenTest, KillAllSparesMarkedTweensAndUnscaledOnesIgnoreAPause) {
    Tweens::Delay(object, 1, Note("killed")).Unscaled();
    Tweens::Delay(object, 1, Note("spared")).Unscaled().SurviveKillAll();
    Tweens::KillAll();
    Tweens::Delay(object, 1, Note("paused"));
    // With the scale at 0 the last delay stands still, while the unscaled one runs on.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("spared"));
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderOnEachLoopAndWhenCompleted) {
    const Tween sequence = Tweens::Sequence(object)
                               .AppendCallback(Note("first"))
                               .Append(Tweens::MoveX(transform, 1, 1))
                               .Join(Tweens::Scale(transform, 2, 0.5f))
                               .Append(Tweens::MoveX(transform, 3, 1).SetEase(Ease::Linear))
                               .AppendCallback(Note("last"))
                               .SetLoops(2);
    RunSeconds(3.5f);
    // The scale runs beside the first move, so a loop lasts 2 seconds. 3.5 seconds is halfway
    // through the second loop's move from 1 to 3.
    EXPECT_NEAR(X(), 2, 1e-3f);
    EXPECT_THAT(notes, ElementsAre("first", "last", "first"));
    // Passing true carries the loop to its end, so x reaches 3 and "last" becomes the fourth note.
    Tweens::Kill(object, true);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(notes.size(), 4u);
    EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(TweenTest, AKeptTweenPlaysBackwards) {
    const Tween tween =
        Tweens::LocalRotate(transform, {0, 0, 540}, 1, Tweens::Turn::Whole).SetEase(Ease::Linear).KeepAlive();
    RunSeconds(2);
    // The tween ended after one second but was kept. Half a second back from 540 degrees is 270.
    tween.PlayBackwards();
    RunSeconds(0.5f);
    EXPECT_NEAR(transform.LocalEuler().z, 270, 0.1f);
    RunSeconds(1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, OverlappingPunchesComeBackToRest) {
    for (int i = 0; i < 3; ++i) {
        // Starts one, then two, then three punches at once, over those still running. A punch that
        // took the scale it found for its rest would leave the object the wrong size.
        for (int sameFrame = 0; sameFrame <= i; ++sameFrame) Tweens::PunchScale(transform, Vec3(0.5f), 0.4f);
        RunFrames(2);
        EXPECT_GT(transform.LocalScale().x, 1.3f);
    }
    RunSeconds(1);
    EXPECT_EQ(transform.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AClipFiresEachCueOnceAndHandsOver) {
    Animator& animator = object.Add<Animator>();
    animator.Add("Open", {.next = "Idle", .cues = {{0, Note("begin")}, {1, Note("end")}}});
    animator.Add("Idle", {.loop = true, .cues = {{0.5f, Note("blink")}}});
    animator.Play("Open");
    RunSeconds(3);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
    // Open hands over to Idle, whose cue fires again on its second loop; the cues of Open do not
    // repeat.
    EXPECT_THAT(notes, ElementsAre("begin", "end", "blink", "blink"));
}

}  // namespace
