/*
 * Plays five mini-games with shared helpers: a parameterised test wins the first and last level of
 * each, and further tests bring about each game's own way of losing. Sounds tell what happened.
 * Counting them also uses them up, so a call to Heard whose result is dropped starts a fresh
 * count. Except in Invader, which offers no revive here, a loss is followed by a revive that must
 * lead to a win.
 */
#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

class StackGameTest : public MiniGameTest {
protected:
    /// Since the last call.
    int Heard(const char* sound) { return int(TakeEvents("sound", sound).size()); }
    void Touch() { Hold(270, 800, 0.05f); }

    void ExpectReviveToLeadToAWin(const std::string& game) {
        // The loss has saved nothing, and the win after it counts as the first. The 0 and 1 hold
        // only for a test that entered board 0.
        EXPECT_EQ(Reached(game), 0);
        Revive();
        EXPECT_EQ(Play(), "won");
        EXPECT_EQ(Reached(game), 1);
    }
};

class EveryStackGame : public StackGameTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryStackGame, WinsItsFirstAndLastLevel) {
    for (const int board : {0, LastBoard(GetParam())}) {
        Enter(GetParam(), board);
        ASSERT_EQ(Play(), "won") << "on board " << board;
        WaitForScreen("LevelWinScreen");
        EXPECT_EQ(Phase(), "won");
        EXPECT_EQ(Reached(GetParam()), board + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryStackGame, testing::Values("Invader", "Escort", "SpringJump", "FloorJump", "ZigZag"),
                         [](const auto& game) { return game.param; });

TEST_F(StackGameTest, InvaderNeverRunsOutOfMovesAndALandedBlockGoesStraightToTheGameOverPanel) {
    Enter("Invader");
    for (int balloon = 0; balloon < 11; ++balloon) {
        Hold(120, 700, 0.05f);
        Wait(0.3f);
    }
    // Eleven balloons were shot, one more than the 10 moves that are still there.
    EXPECT_EQ(LevelState()["moves"], 10);
    WaitForPhase("lost");
    // The offer would still be counting down by now.
    Wait(1);
    EXPECT_TRUE(Shows("Level failed"));
    EXPECT_FALSE(Shows("Continue?"));
    EXPECT_FALSE(HasButton("Revive"));
    Tap("Retry");
    WaitForMiniGame();
}

TEST_F(StackGameTest, EscortIsLostWhenTheShieldIsLeftAlone) {
    Enter("Escort");
    Touch();
    WaitForPhase("lost", 8);
    ExpectReviveToLeadToAWin("Escort");
}

TEST_F(StackGameTest, SpringJumpIsLostByFallingBelowTheCamera) {
    Enter("SpringJump");
    Do("down 270 800");
    // The finger stays down from here on and steers from side to side, one move per bounce, unless
    // the game is lost sooner.
    for (int bounce = 0; bounce < 12 && Phase() != "lost"; ++bounce) {
        Wait(0.8f);
        Do(bounce % 2 == 0 ? "move 380 800" : "move 160 800");
    }
    Do("move 535 800");
    WaitForPhase("lost");
    // Ends the press begun by "down", before the revive has to tap a button.
    Do("up");
    EXPECT_EQ(Heard("BALLOON_DONE"), 1);
    ExpectReviveToLeadToAWin("SpringJump");
}

TEST_F(StackGameTest, FloorJumpKeepsATapMadeJustBeforeLandingAndIsLostOnSpikes) {
    // A second tap after a pause of 0.03 s comes to nothing, while one after 0.2 s is kept and
    // gives the second jump.
    for (const auto& [pause, jumps] : {std::pair(0.03f, 1), std::pair(0.2f, 2)}) {
        Enter("FloorJump");
        Heard("SOUND_JUMP");
        Touch();
        Wait(pause);
        Touch();
        Wait(0.5f);
        EXPECT_EQ(Heard("SOUND_JUMP"), jumps) << "with taps " << pause << " s apart";
    }
    WaitForPhase("lost");
    ExpectReviveToLeadToAWin("FloorJump");
}

TEST_F(StackGameTest, ZigZagTurnsOnceATouchAndASpareBalloonTakesTheFirstHit) {
    Enter("ZigZag");
    Heard("SOUND_TAC");
    // Held for a full second, to show that a turn comes from the touch itself and not from its
    // length.
    Hold(270, 800, 1);
    EXPECT_EQ(Heard("SOUND_TAC"), 1);

    // It flies through one spare and then along the wall into spikes, twice.
    WaitForPhase("lost");
    EXPECT_EQ(Heard("SOUND_JUMP"), 2) << "take-offs";
    ExpectReviveToLeadToAWin("ZigZag");
}

}  // namespace
}  // namespace Testing
