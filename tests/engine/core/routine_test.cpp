/*
 * Checks how routines wait, nest, fail and end, using one host component and a counter. Each
 * routine raises the counter when it gets past a wait, so its value tells how far the routine
 * came.
 */
#include "support/world_test.h"

using namespace Engine;

namespace {

class Host : public Component {};

class RoutineTest : public Testing::WorldTest {
protected:
    Routine CountSeconds(int times) {
        for (int i = 0; i < times; ++i) {
            co_await Seconds(1);
            ++count;
        }
    }

    Routine Nested() {
        // Awaiting a routine that has nothing to wait for must go straight on and cost no frame,
        // or the first count would come late.
        co_await CountSeconds(0);
        co_await CountSeconds(2);
        co_await Until([this] { return open; });
        count = 100;
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine AwaitFailure() {
        co_await Fail();
        // Not reached: the exception of the inner routine passes through the await and ends this
        // one too.
        ++count;
    }

    Routine DeactivateSelf(int afterFrames) {
        // With 0 the object is switched off before the routine has waited at all, with 1 after it
        // has been resumed.
        for (int i = 0; i < afterFrames; ++i) co_await NextFrame();
        host->object.SetActive(false);
        co_await NextFrame();
        ++count;
    }

    Ref<Host> host = Object::Create("host").Add<Host>();
    int count = 0;
    bool open = false;
};

TEST_F(RoutineTest, NestedRoutinesRunInOrderAndOnTime) {
    const RoutineHandle handle = host->StartRoutine(Nested());
    // One frame short of a second at 60 frames per second. The next frame completes it.
    RunFrames(59);
    EXPECT_EQ(count, 0);
    RunFrames();
    EXPECT_EQ(count, 1);
    RunSeconds(5);
    EXPECT_EQ(count, 2);
    open = true;
    RunFrames();
    EXPECT_EQ(count, 100);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DisablingKeepsARoutineAndDeactivatingEndsIt) {
    host->StartRoutine(Nested());
    host->SetEnabled(false);
    RunSeconds(1);
    // The first second was counted while the host was disabled. Switching the object off ends the
    // routine, so the second count never comes.
    host->object.SetActive(false);
    host->object.SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    for (int afterFrames : {0, 1}) {
        host->object.SetActive(true);
        host->StartRoutine(DeactivateSelf(afterFrames));
        RunFrames(4);
        EXPECT_EQ(count, 0);
    }
}

TEST_F(RoutineTest, AFailureEndsTheWholeRoutineAndIsLoggedOnce) {
    host->StartRoutine(AwaitFailure());
    RunFrames(3);
    EXPECT_EQ(count, 0);
    EXPECT_THAT(TakeLog(Log::Level::Exception), testing::ElementsAre("broken"));
}

TEST_F(RoutineTest, DelayedCallsFollowTheirTimeBaseAndEndWithTheirOwner) {
    CallAfter(
        *host, 1, [this] { count += 1; }, TimeBase::Unscaled);
    CallAfter(*host, 1, [this] { count += 10; });
    host->object.SetActive(false);
    // The unscaled call still comes, though time stands still and the object is inactive. The
    // scaled one has not come by the time its owner is destroyed, so its 10 is never added.
    Time::SetScale(0);
    RunSeconds(2);
    host->object.Destroy();
    Time::SetScale(1);
    RunSeconds(2);
    EXPECT_EQ(count, 1);
}

}  // namespace
