#include <cmath>

#include "engine/storage/resources.h"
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

TEST_F(AnimatedTutorial, TeachesTheBalloonsAbilitiesWhereTheyHaveThem) {
    Boot({.config = R"({"TutorialSettings2": {"UseAnimatedTutorials": true},
                        "BalloonSettings": {"IsBalloonAbilitiesActive": true}})",
          .level = 2});
    Wait(4);
    Hold(150, 600, 2.6f);
    WaitForScreen("TutorialSpecialAbilityPopup");
    EXPECT_FALSE(HasScreen("TutorialTrapEnemiesPopup"));
    Tap("Continue");
    EXPECT_EQ(Play(), "won");
}

using FirstLevelsHint = PlayTest;

// The hint's hand shows where to hold while the player holds there, over the balloon growing under it, and the screen
// counts that as meant. A touch before the hint has been read leaves it in place.
TEST_F(FirstLevelsHint, KeepsItsHandOverTheBalloonGrowingUnderTheFinger) {
    Boot({.cohort = "default"});
    Wait(1);
    Do("down 270 560");
    Wait(0.75f);
    ASSERT_TRUE(Shows("Hold down to inflate balloons!"));
    const Json layout = Do("layout");
    EXPECT_TRUE(
        std::ranges::any_of(layout["boxes"].Items(), [](const Json& box) { return box["what"] == "icons/hand"; }));
    EXPECT_THAT(layout["faults"].As<std::vector<std::string>>(),
                testing::Not(testing::Contains(testing::HasSubstr("icons/hand"))));
    EXPECT_FALSE(LevelState()["balloons"].Items().empty());
    Do("up");
}

class RoomTips : public PlayTest {
protected:
    static constexpr const char* Hammer = "The hammer breaks the lock";

    /// Plays until the tip shows, and gives the room that it shows in; -1 when the level ends first.
    int PlayUntilShown(const char* text) {
        for (int step = 0; step < 600 && Phase() != "won" && Phase() != "lost"; ++step) {
            Do("playfor 0.25");
            if (Shows(text)) return LevelState()["room"].As<int>();
        }
        return -1;
    }
};

// The tips of the hammer and of the boosters come under the shipped configuration, and come again however often the
// player has seen them, as they do when the level list starts over.
TEST_F(RoomTips, TeachTheHammerAndTheBoostersEachTimeTheirRoomComes) {
    const std::string seenAll = R"({"HAMMER_RV_TUTOR_SHOWN": 1, "ZendralBoosterTutoFREEZE": 1,
                                    "ZendralBoosterTutoSTEEL": 1, "ZendralBoosterTutoSHRINK": 1})";
    struct Tip {
        int level;
        const char* text;
        /// The button that the tip is about.
        const char* button;
    };
    for (const Tip& tip : {Tip{4, "Tap to stop the enemies", "Freeze"},
                           {6, "The hammer breaks the lock", "SkipLock"},
                           {7, "your next balloon unpoppable", "Steel"},
                           {9, "Tap to shrink every balloon", "Shrink"}}) {
        // A tall screen leaves a band under the room, where the tip stands clear of the balloons; on a shorter one it
        // moves out of their way, or lets them show through where the room leaves it no place.
        Boot({.cohort = "default", .level = tip.level, .prefs = seenAll, .size = "450x1050"});
        GoOnward();
        const int tipRoom = PlayUntilShown(tip.text);
        ASSERT_GE(tipRoom, 0) << tip.text;
        EXPECT_TRUE(HasButton(tip.button)) << tip.text;
        // The moves counter shows and hides the hammer as it sees fit, but not while a room teaches it.
        while (tip.level == 6 && LevelState()["room"] == tipRoom && Phase() == "playing") {
            EXPECT_EQ(Shows(tip.text), HasButton(tip.button));
            Do("playfor 0.25");
        }
        EXPECT_NE(Play(), "stuck") << tip.text;
    }
}

// A tip stays in sight until its lesson is learnt. A room full of balloons leaves it no place clear of them, and it
// lets those that come under it show through rather than hide: the layout check, to which it declares so, finds it
// over nothing else. The climb into the hammer's room, the third, fills it with the balloons that its gate doubled.
TEST_F(RoomTips, StayInSightAndLetTheBalloonsUnderThemShowThrough) {
    Boot({.cohort = "default", .level = 6});
    GoOnward();
    int glances = 0, overABalloon = 0;
    for (int step = 0; step < 600 && Phase() != "won" && Phase() != "lost"; ++step) {
        Do("playfor 0.1");
        if (!HasScreen("InGameTutorialPopup") || LevelState()["room"] != 2) continue;
        ++glances;
        const Json balloons = LevelState()["balloons"];
        const Json layout = Do("layout");
        const Json boxes = layout["boxes"];
        const auto tip = std::ranges::find_if(boxes.Items(), [](const Json& box) {
            return box["what"].As<std::string>().find(Hammer) != std::string::npos;
        });
        if (tip == boxes.Items().end()) {
            ADD_FAILURE() << "the tip went out of sight at " << State()["seconds"].Dump();
            continue;
        }
        const float left = (*tip)["x"].As<float>(), top = (*tip)["y"].As<float>();
        const float right = left + (*tip)["width"].As<float>(), bottom = top + (*tip)["height"].As<float>();
        overABalloon += std::ranges::any_of(balloons.Items(), [&](const Json& balloon) {
            const float x = balloon["x"].As<float>(), y = balloon["y"].As<float>();
            const float nearX = std::clamp(x, left, right), nearY = std::clamp(y, top, bottom);
            return std::hypot(nearX - x, nearY - y) < balloon["diameter"].As<float>() / 2;
        });
        for (const std::string& fault : layout["faults"].As<std::vector<std::string>>())
            EXPECT_EQ(fault.find(Hammer), std::string::npos) << fault;
    }
    EXPECT_GT(glances, 0);
    EXPECT_GT(overABalloon, 0) << "no balloon came under the tip";
}

// Level 6's hammer room, with a lock that the balloons of the climb cannot pay, so that the hammer is still on offer
// once the player has found no video to watch. The room fills with balloons, which may hide the tip's words.
TEST_F(RoomTips, TheHammerWithoutAVideoSaysSoAndStaysOnOffer) {
    const char* file = "rooms/campaign/06_3.json";
    const std::string room = Json::Parse(Engine::Resources::Text(file)).Set("lock", 500).Dump();
    Boot({.config = R"({"Publisher": {"videos": "none"}})", .level = 6, .content = {{file, room}}});
    GoOnward();
    for (int step = 0; step < 600 && Phase() != "won" && Phase() != "lost" && !HasButton("SkipLock"); ++step)
        Do("playfor 0.25");
    ASSERT_EQ(LevelState()["room"], 2);
    ASSERT_TRUE(HasScreen("InGameTutorialPopup"));
    Tap("SkipLock");
    WaitForScreen("RvNotAvailablePopup");
    Tap("Close");
    Do("playfor 1");
    EXPECT_EQ(LevelState()["room"], 2);
    EXPECT_TRUE(HasScreen("InGameTutorialPopup"));
    EXPECT_TRUE(HasButton("SkipLock"));
    EXPECT_NE(Play(), "stuck");
}

// A mode's lesson is read for as long as the mode lasts. It stands under the room wherever the screen leaves a band
// there, its hint on the plate where the band is too low for the hint over it. Only where it leaves none does it stand
// on the room's floor, and there it steps out of the way of the enemy that bounces about the room and of the numbers
// rather than blink out as they pass under it, or be read over them as it fades. Level 6's big first balloon starts
// the mode, which lasts into its third room.
struct ModeLesson {
    const char* cohort;
    const char* lesson;
    const char* size;
};

class ModesLesson : public PlayTest, public testing::WithParamInterface<ModeLesson> {};

TEST_P(ModesLesson, IsReadThroughoutClearOfTheRoom) {
    const char* lesson = GetParam().lesson;
    Boot({.cohort = GetParam().cohort, .level = 6, .size = GetParam().size});
    GoOnward();
    Wait(3);
    Hold(270, 560, 0.75f);
    int glances = 0;
    Json camera;
    // Whether the lesson has shown since the camera last moved, and whether it has gone since.
    bool wasShown = false, hasGone = false;
    for (int step = 0; step < 600 && Phase() != "won" && Phase() != "lost"; ++step) {
        Do("playfor 0.1");
        const Json state = State();
        const bool isStill = state["camera"] == camera;
        camera = state["camera"];
        if (!isStill) {
            wasShown = hasGone = false;
            continue;
        }
        const Json layout = Do("layout");
        const bool isShown =
            std::ranges::any_of(layout["boxes"].Items(), [&](const Json& box) { return box["what"] == lesson; });
        hasGone |= wasShown && !isShown;
        wasShown |= isShown;
        if (!isShown) continue;
        ++glances;
        if (std::exchange(hasGone, false))
            ADD_FAILURE() << "the lesson went out of sight in a still room and came back at "
                          << state["seconds"].Dump();
        for (const std::string& fault : layout["faults"].As<std::vector<std::string>>())
            EXPECT_EQ(fault.find(lesson), std::string::npos) << fault;
    }
    EXPECT_GT(glances, 4);
}

INSTANTIATE_TEST_SUITE_P(, ModesLesson,
                         testing::Values(ModeLesson{"bombs_and_lessons", "Tap to launch a bomb!", "450x1050"},
                                         ModeLesson{"bombs_and_lessons", "Tap to launch a bomb!", "720x960"},
                                         ModeLesson{"bombs_and_lessons", "Tap to launch a bomb!", "540x960"},
                                         ModeLesson{"bombs_and_lessons", "Tap to launch a bomb!", "414x896"},
                                         ModeLesson{"fever_and_dioramas", "Hold to fire bubbles!", "540x960"},
                                         ModeLesson{"fever_and_dioramas", "Hold to fire bubbles!", "720x960"},
                                         ModeLesson{"fever_and_dioramas", "Hold to fire bubbles!", "450x1050"}),
                         [](const testing::TestParamInfo<ModeLesson>& info) {
                             std::string size = info.param.size;
                             std::ranges::replace(size, 'x', '_');
                             return std::string(info.param.cohort) + "_" + size;
                         });

}  // namespace
}  // namespace Testing
