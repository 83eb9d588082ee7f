#include "play/play_test.h"

namespace Testing {
namespace {

using AnimatedTutorial = PlayTest;

TEST_F(AnimatedTutorial, LeadsThroughTheFirstTwoLevels) {
    const std::string config = R"({"TutorialSettings2": {"UseAnimatedTutorials": true}})";
    Boot({.config = config});
    WaitForScreen("TutorialTapAndHoldPopup");
    Tap("Continue");
    Tap("Help");
    Tap("Continue");
    Wait(1);
    Hold(270, 600, 0.5f);
    WaitForScreen("TutorialBreakLockPopup");
    EXPECT_EQ(Play(), "won");

    Boot({.config = config, .level = 2});
    Wait(4);
    Hold(150, 600, 2.6f);
    EXPECT_TRUE(HasScreen("TutorialMovesPopup"));
    WaitForScreen("TutorialTrapEnemiesPopup");
    EXPECT_FALSE(HasScreen("TutorialMovesPopup"));
    EXPECT_EQ(Play(), "won");
}

}  // namespace
}  // namespace Testing
