/*
 * Fills pictures in a fixed row with the percentage that a win earns, which is saved as pending
 * and then poured into the current one. Relaunches and prepared preferences check that it counts
 * once and that the row has an end.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;
using DioramasTest = Testing::PlayTest;

constexpr const char* DioramasOn = R"({"DioramaConfig": {"isEnabled": true}})";

TEST_F(DioramasTest, AWinFinishesOneAndRunsOnIntoTheNext) {
    Boot({.config = DioramasOn,
          .level = 4,
          .prefs = R"({"WindmillMeadow_lastIndexPart": 4, "WindmillMeadow_percentage": 90.0})"});
    EXPECT_TRUE(Shows("Windmill Meadow"));
    EXPECT_FALSE(HasButton("PreviousDiorama"));
    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    WaitUntil("the win to count", [this] { return !Pref("PendingDioramaPercentage").IsNull(); });

    // Quitting in the middle of the fill loses nothing.
    Boot({.config = DioramasOn});
    Wait(1);
    Boot({.config = DioramasOn});
    Wait(3);
    EXPECT_TRUE(Shows("Lighthouse Cove"));
    EXPECT_EQ(Pref("CurrentDioramaIndex"), Json(1));
    // The win first adds the 10 missing from 90 and carries 40 over, 50 in all, counted once
    // despite the relaunch after one second.
    EXPECT_EQ(Pref("LighthouseCove_percentage"), Json(40.f));
    Tap("PreviousDiorama");
    EXPECT_TRUE(Shows("Windmill Meadow"));
}

TEST_F(DioramasTest, TheCollectionEndsOnItsLastPicture) {
    Boot({.config = DioramasOn, .level = 4, .prefs = R"({"CurrentDioramaIndex": 2,
              "SnowyPeak_lastIndexPart": 3, "WindmillMeadow_lastIndexPart": 99, "PendingDioramaPercentage": 250.0})"});
    Wait(3);
    // The index moves from 2 to 3, past the last picture, yet the next launch still shows Snowy
    // Peak.
    EXPECT_EQ(Pref("CurrentDioramaIndex"), Json(3));
    Boot({.config = DioramasOn});
    Wait(2);
    EXPECT_TRUE(Shows("Snowy Peak"));
    EXPECT_FALSE(HasButton("NextDiorama"));
}

}  // namespace
