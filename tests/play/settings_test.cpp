#include "play/play_test.h"

namespace {

using Settings = Testing::PlayTest;

TEST_F(Settings, SoundAndVibrationAreSwitchedAndRemembered) {
    // Starting play and releasing a balloon make both a sound and a haptic.
    const auto feedbackOfPlay = [this] {
        Wait(2);
        TakeEvents("sound");
        TakeEvents("haptic");
        Hold(270, 600, 0.1f);
        Hold(270, 600, 0.6f);
        Wait(0.5f);
        return std::pair(!TakeEvents("sound").empty(), !TakeEvents("haptic").empty());
    };
    Boot();
    EXPECT_EQ(feedbackOfPlay(), std::pair(true, false));

    Boot();
    for (const char* button : {"Settings", "Sound", "Vibration"}) {
        Tap(button);
        Wait(0.4f);
    }
    EXPECT_EQ(feedbackOfPlay(), std::pair(false, true));

    Boot();
    EXPECT_EQ(feedbackOfPlay(), std::pair(false, true));
}

}  // namespace
