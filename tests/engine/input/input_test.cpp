/*
 * Feeds fingers into Input and writes down what Gestures reports, as one string. A number in it is
 * the horizontal movement within a frame.
 */
#include "engine/input/input.h"

#include "engine/input/gestures.h"
#include "support/world_test.h"

using namespace Engine;

namespace {

class Touches : public Testing::WorldTest {
protected:
    Touches() {
        Gestures& gestures = Use<Gestures>();
        gestures.isOverUi = [](Vec2 point) { return point.y > 900; };
        gestures.touchStart.Subscribe(*this, [this](const Gesture&) { heard += "start "; });
        gestures.touchDown.Subscribe(
            *this, [this](const Gesture& touch) { heard += fmt::format("{} ", touch.deltaPosition.x); });
        gestures.touchUp.Subscribe(*this, [this](const Gesture&) { heard += "up "; });
    }

    std::string heard;
};

TEST_F(Touches, ADragIsHeardInEveryFrameAndATapWithinOneFrameIsNotLost) {
    Input::PressFinger({10, 10});
    RunFrames();
    // Moves 5 to the right and onto the UI, but the touch began off it and is still heard. The
    // second frame adds a 0.
    Input::MoveFinger({15, 950});
    RunFrames(2);
    Input::LiftFinger();
    // Lifting, pressing and lifting again between two frames loses nothing: the tap gets its own
    // start, 0 and up.
    Input::PressFinger({10, 10});
    Input::LiftFinger();
    RunFrames(5);
    EXPECT_EQ(heard, "start 0 5 0 up start 0 up ");
}

TEST_F(Touches, OneThatBeginsOnTheUiIsNotHeard) {
    Input::PressFinger({10, 950});
    RunFrames();
    // Leaving the UI does not help, as the place where the touch began decides.
    Input::MoveFinger({10, 10});
    RunFrames();
    Input::LiftFinger();
    RunFrames();
    EXPECT_EQ(heard, "");
}

}  // namespace
