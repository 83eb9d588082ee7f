#include "play/play_test.h"

namespace {

using Timed = Testing::PlayTest;

TEST_F(Timed, AVideoBuysTimeRefusingRestartsAndHomePutsTheClockAway) {
    Boot({.config = R"({"TimeCounterConfig": {"isEnabled": true, "turnOffMoves": true, "additionalTime": 5}})",
          .level = 4});
    Tap("Play");
    WaitForScene(LevelScene);
    Wait(1);
    EXPECT_TRUE(Shows("0:50"));
    EXPECT_FALSE(Shows("MOVES"));

    Tap("Collect");
    Hold(270, 640, 0.2f);
    Wait(51);
    Tap("AddTime");
    WaitUntil("more time", [this] { return Shows("0:03") && !Shows("Out of time!"); });
    EXPECT_EQ(TakeEvents("ad", "RV_AdditionalTime").size(), 1u);

    WaitForButton("Decline");
    Wait(0.5f);
    Tap("Decline");
    WaitForPhase("waiting");
    Wait(1);
    EXPECT_TRUE(Shows("0:50"));
    EXPECT_FALSE(Shows("Out of time!"));

    Tap("Home");
    WaitForScene(MapScene);
    EXPECT_FALSE(Shows("0:50"));
}

TEST_F(Timed, ALookAtTheMiniGamesDoesNotBringTheMovesBack) {
    Boot({.cohort = "timed", .level = 6});
    GoOnward();
    Tap("MiniGamesBadge");
    Tap("Back");
    WaitForButton("Home");
    EXPECT_FALSE(Shows("MOVES"));
}

}  // namespace

namespace {

// A room's tip stays up when the clock runs out, under the offer of more time, which nothing of the tip lies in
// front of: levels 5 and 10 teach the bar and the bomb in their first rooms.
TEST_F(Timed, TheOfferOfMoreTimeLiesOverTheRoomsTip) {
    struct Tip {
        int level;
        const char* size;
        const char* text;
    };
    for (const Tip& tip : {Tip{5, "360x640", "The bar drinks balloons"}, {10, "720x1600", "Push the bomb up"}}) {
        SCOPED_TRACE(tip.text);
        Boot({.cohort = "timed", .level = tip.level, .size = tip.size});
        GoOnward();
        Hold(180, 400, 0.3f);
        WaitForText(tip.text);
        WaitForText("Out of time!", 90);
        Wait(1);
        EXPECT_TRUE(HasScreen("InGameTutorialPopup"));
        const Testing::Json boxes = Do("layout")["boxes"];
        for (const Testing::Json& box : boxes.Items())
            EXPECT_EQ(box["what"].As<std::string>().find(tip.text), std::string::npos) << box.Dump();
    }
}

}  // namespace
