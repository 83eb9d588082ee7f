/*
 * Plays one session through three losses in a row, and leaves each by another way: a revive, a
 * retry, then a skip that ends on the map.
 */
#include "play/play_test.h"

namespace {

class Losing : public Testing::PlayTest {
protected:
    std::string Phase() { return State()["level"]["phase"].As<std::string>(); }

    /// Spends every move on a balloon that is worth next to nothing.
    void Squander() {
        Wait(0.5f);
        // The cap of 60 ends the loop even if moves never run out, and the wait for the loss then
        // reports it.
        for (int tap = 0; tap < 60 && State()["level"]["moves"].As<int>() > 0; ++tap) {
            // Six places in turn, 48 pixels apart, from 150 to 390.
            Hold(float(150 + tap % 6 * 48), 640, 0.1f);
            Wait(0.4f);
        }
        WaitUntil("the loss", [this] { return Phase() == "lost"; });
    }
};

TEST_F(Losing, ReviveRetrySkipAndHome) {
    Boot({.prefs = R"({"GlobalPlayerPrefsInt_CurrentLevel": 3})"});
    Squander();
    Tap("Revive");
    WaitUntil("the revive", [this] { return Phase() == "playing"; });
    EXPECT_EQ(State()["level"]["moves"].As<int>(), 5);

    Squander();
    Tap("Decline");
    Tap("Retry");
    WaitUntil("the retry", [this] { return Phase() == "waiting"; });

    Squander();
    Tap("Decline");
    Tap("Skip");
    WaitUntil("the next level", [this] { return Shows("Level 4"); });
    GoHome();
    WaitForScene(6);
}

}  // namespace
