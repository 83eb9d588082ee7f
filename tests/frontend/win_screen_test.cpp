/*
 * Stages the end of a won level and checks what the win screen pays, saves and offers next. Win
 * sets the earned coins and opens the leaderboard and the screen, a test then taps through the
 * offers, and Leave waits for the screen to go before it closes the leaderboard. Services must be
 * booted first, as these steps use the reward manager and the frame. Saved score, rank and shape
 * progress are read after leaving.
 */
#include "competitions/leaderboard/fake_leaderboard.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/reward_manager.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_manager.h"
#include "engine/storage/prefs.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "frontend/screens/win/level_complete_popup.h"
#include "frontend/screens/win/level_win_screen.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/flow/score/scores.h"
#include "startup/config/global_variables.h"
#include "startup/game_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class WinScreenTest : public Testing::GameTest {
protected:
    // Reads the saved rank, not the number that is still counting on the screen.
    static int Rank() { return Prefs::GetInt("LeaderboardPlayerRank"); }

    /// As the game manager ends a level in which 37 coins were earned.
    void Win() {
        RewardManager::Instance()->coinsEarned = 37;
        FakeLeaderboard& leaderboard = *Frame().Open<FakeLeaderboard>();
        Frame().Open<LevelWinScreen>();
        leaderboard.DOMoveStarsToLeaderboard(37);
        RunSeconds(1);
    }

    // For buttons that appear after an animation or a video, where a direct tap would come too
    // early.
    void TapWhenOffered(std::string_view name) {
        RunUntil([&] { return CanTap(name); });
        Tap(name);
    }

    void Leave() {
        RunUntil([] { return !Frame().IsVisible<LevelWinScreen>(); });
        Frame().Close<FakeLeaderboard>();
    }
};

TEST_F(WinScreenTest, LeavingEarlyOrLateCountsTheCoinsAndTheClimbOnce) {
    BootServices();
    Win();
    EXPECT_TRUE(Shows("+37"));
    // One second in, the climb is still being shown. Leaving now must save the same gain as
    // watching it to the end, and the later win adds its 37 to reach 74.
    Tap("Next");
    TapWhenOffered("Continue");
    Leave();
    EXPECT_EQ(CumulatedScore::Get(), 37);
    EXPECT_EQ(Rank(), 2493);

    Win();
    RunSeconds(10);
    EXPECT_TRUE(Shows("#2485"));
    Tap("Next");
    TapWhenOffered("Continue");
    Leave();
    EXPECT_EQ(CumulatedScore::Get(), 74);
    EXPECT_EQ(Reported("hide_leaderboard").size(), 2u);
}

TEST_F(WinScreenTest, TheClaimPaysFourTimesMoreAndLeavesAMiniGame) {
    BootServices();
    GlobalVariables::Instance().gameMode = EGameMode::MINIGAME_MODE;
    ForcedLevel::Set(5);
    Win();
    Tap("Claim");
    RunUntil([] { return Coins() > 0; });
    RunFrames(2);
    // The claim pays 4 × 37 = 148 on top of the 37 already earned, so the screen and the score
    // show 185.
    EXPECT_EQ(Coins(), 148);
    EXPECT_TRUE(Shows("+185"));
    EXPECT_FALSE(CanTap("Claim") || CanTap("Next"));

    TapWhenOffered("Continue");
    Leave();
    EXPECT_EQ(CumulatedScore::Get(), 185);
    EXPECT_EQ(Rank(), 2464);
    EXPECT_FALSE(ForcedLevel::IsSet());
    EXPECT_TRUE(GlobalVariables::Instance().IsNormalMode());
}

TEST_F(WinScreenTest, FailedVideosPayNothingAndADeclinedShapeMakesWayForTheNext) {
    // Three steps are saved and a step is worth 25%, so this win completes the shape and leads to
    // its offer.
    BootServices(R"({"Publisher": {"videos": "fail"}})", R"({"ZendralSkinProgressionSave": 3})");
    Win();
    Tap("Claim");
    TapWhenOffered("Next");
    TapWhenOffered("Claim");
    TapWhenOffered("Decline");
    Leave();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Shop::GetUnlockedItems(Shop::Shapes).size(), 1u);
    // Declining moves on to the next shape, whose first step then reads 25%, while the unlocked
    // shapes stay as they were.
    EXPECT_EQ(Prefs::GetInt("ZendralSkinProgressionStepSave"), 1);

    Win();
    Tap("Next");
    RunUntil([this] { return Shows("25%"); });
}

TEST_F(WinScreenTest, OneVideoFillsTheShapeAndAnotherTakesIt) {
    BootServices(R"({"ABTestList": {"ADDITIONAL_RV": true}})");
    Win();
    Tap("Next");
    TapWhenOffered("Unlock");
    TapWhenOffered("Claim");
    Leave();
    EXPECT_EQ(ShopManager::Instance()->ShapeName(), "BalloonHeart");
    // The default of -1 tells a saved zero from a missing entry.
    EXPECT_EQ(Prefs::GetInt("ZendralSkinProgressionSave", -1), 0);
}

TEST_F(WinScreenTest, NextClosesAtOnceWhenNothingFollows) {
    BootServices();
    // Two reasons for nothing to follow: a bonus level, or no item left to unlock. The bonus case
    // goes first, while shapes are still locked.
    for (const bool bonusLevel : {true, false}) {
        GlobalVariables::Instance().inBonusLevel = bonusLevel;
        if (!bonusLevel) Shop::UnlockAllItems();
        Win();
        Tap("Next");
        EXPECT_FALSE(Frame().IsVisible<LevelWinScreen>());
        Leave();
    }
}

TEST_F(WinScreenTest, TheCheerClosesItselfEachTime) {
    BootServices();
    // The second round shows that a reopened popup starts its own time afresh.
    for (int time = 0; time < 2; ++time) {
        Frame().Open<LevelCompletePopup>();
        RunSeconds(0.8f);
        EXPECT_TRUE(Frame().IsOpen<LevelCompletePopup>());
        RunUntil([] { return !Frame().IsVisible<LevelCompletePopup>(); }, 2);
    }
}

}  // namespace
