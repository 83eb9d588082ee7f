#pragma once

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "support/world_test.h"

namespace Testing {

/// An overlay canvas of 1080 by 1920 units on a screen of half that many pixels, and a finger.
class UiTest : public WorldTest {
protected:
    using Vec2 = Engine::Vec2;

    static constexpr Vec2 Middle{270, 480};

    void Press(Vec2 point) {
        Engine::Input::PressFinger(point);
        RunFrames();
    }
    void Lift() {
        Engine::Input::LiftFinger();
        RunFrames();
    }
    void Tap(Vec2 point) {
        Press(point);
        Lift();
    }
    /// Moves the finger that is down by `offset`, evenly over some frames.
    void Slide(Vec2 offset, int frames = 10) {
        const Vec2 from = Engine::Input::GetFinger().position;
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::Input::MoveFinger(from + offset * float(frame) / float(frames));
            RunFrames();
        }
    }
    void Swipe(Vec2 from, Vec2 offset, int frames = 10) {
        Press(from);
        Slide(offset, frames);
        Lift();
    }

    Engine::Canvas& canvas = Engine::Object::Create("Canvas").Add<Engine::Canvas>();
    Engine::Object& root = canvas.object;
};

/// Matches a `Rect` by its corners.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << "from " << testing::PrintToString(arg.min) << " to " << testing::PrintToString(arg.max);
    return glm::distance(arg.min, Engine::Vec2(left, bottom)) < 0.01f &&
           glm::distance(arg.max, Engine::Vec2(right, top)) < 0.01f;
}

}  // namespace Testing
