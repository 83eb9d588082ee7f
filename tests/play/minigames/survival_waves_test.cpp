/*
 * Wins the first and last boards of Survival, loses one by using up its moves, and watches the
 * layout while a board opens.
 */
#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

using SurvivalWavesTest = MiniGameTest;

TEST_F(SurvivalWavesTest, TheFirstAndTheLastBoardAreWonAndSaved) {
    for (const int board : {0, LastBoard("Survival")}) {
        Enter("Survival", board);
        ASSERT_EQ(Play(), "won") << board;
        EXPECT_EQ(Reached("Survival"), board + 1);
    }
}

TEST_F(SurvivalWavesTest, RunningOutOfMovesLosesAndAReviveGoesOn) {
    Enter("Survival");
    EXPECT_TRUE(Shows("Break the lock to reach wave 3"));
    while (Moves() > 0) Hold(270, 700, 0.05f), Wait(0.3f);
    WaitForPhase("lost");
    Revive();
    // Play must still be going on after a while, not just at the moment the revive ends the loss.
    Wait(3);
    EXPECT_EQ(Phase(), "playing");
    EXPECT_EQ(Reached("Survival"), 0);
}

TEST_F(SurvivalWavesTest, WhatOpensOverTheBoardLiesOverTheWavesWatermark) {
    // Taps its way in without Enter, which returns only after the board has been waiting for a
    // second, too late to see the bubble grow. The thirty looks below cover about three seconds.
    Boot(WithMiniGame("Survival"));
    Tap("MiniGames");
    Tap("Survival");
    Tap("Board 1");
    // The instruction's bubble grows by the first enemy, across the faint "WAVE" on the backdrop.
    for (int look = 0; look < 30; ++look) {
        Wait(0.1f);
        EXPECT_THAT(Do("layout")["faults"].As<std::vector<std::string>>(), testing::IsEmpty()) << look;
    }
}

}  // namespace
}  // namespace Testing
