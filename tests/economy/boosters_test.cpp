/*
 * Plays real levels with the steel, shrink and freeze boosters and checks when each can be used
 * and how long its effect lasts. The boosters are reached through one shared instance, while holds
 * on the screen make the balloons that the effects act on.
 */
#include "economy/boosters/boosters.h"

#include "framework/events/game_events.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/level_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class BoostersTest : public Testing::LevelTest {
protected:
    static std::vector<Balloon*> Balloons() { return BalloonManager::Instance()->GetBalloons(); }
};

TEST_F(BoostersTest, SteelTakesOneBalloonAndShrinkHalvesThemAll) {
    EnterLevel(1);
    StartPlay();
    Boosters& boosters = Boosters::Instance();
    boosters.steel.Use(TransactionInfo::FromLevel);
    Hold({-2, -2}, 0.5f);
    // With one balloon in play shrink is refused; the second balloon below makes it usable.
    EXPECT_FALSE(boosters.shrink.CanUse());
    Hold({2, -2}, 0.5f);
    ASSERT_EQ(Balloons().size(), 2u);
    EXPECT_EQ(std::ranges::count_if(Balloons(), &Balloon::IsSteelBalloon), 1);
    EXPECT_TRUE(boosters.shrink.CanUse());

    RunSeconds(2);
    // The size is read after two seconds and compared 1.5 seconds after the use, as the shrinking
    // takes time.
    const float size = Balloons()[0]->transform.LocalScale().x;
    boosters.shrink.Use(TransactionInfo::FromLevel);
    RunSeconds(1.5f);
    EXPECT_NEAR(Balloons()[0]->transform.LocalScale().x, size / 2, 0.05f);
    // Its timers outlive the scene.
    ReloadScene();
    RunSeconds(2);
    EXPECT_FALSE(boosters.shrink.inUse);
}

TEST_F(BoostersTest, FreezeLastsUntilTheNextRelease) {
    EnterLevel(21);
    StartPlay();
    const Enemy* enemy = Game().currentGameLevel->object.GetInChildren<Enemy>();
    ASSERT_NE(enemy, nullptr);
    Boosters::Instance().freeze.Use(TransactionInfo::FromLevel);
    RunSeconds(1);
    EXPECT_TRUE(enemy->pause);
    // The hold is made on the side away from the enemy, so that the balloon does not grow against
    // it.
    Hold({enemy->transform.Position().x > 0 ? -2.f : 2.f, -4}, 0.3f);
    EXPECT_FALSE(enemy->pause);
}

TEST_F(BoostersTest, AVideoRefillFiresAtOnceButNotOverItsOwnEffect) {
    EnterLevel(7, "{}", R"({"ZendralBoosterCountSTEEL": 0, "ZendralBoosterTutoSTEEL": 1})");
    StartPlay();
    SteelBoosterConfig& steel = Boosters::Instance().steel;
    // A climb makes the slot's button inert for a while; the video's booster does not wait for it.
    Framework::Events().onTransitionStepStart.Raise();
    Tap("AddSteel");
    RunSeconds(2.5f);
    EXPECT_TRUE(steel.inUse);
    // The booster from the video has been spent already, so the stock is still 0.
    EXPECT_EQ(steel.Count(), 0);

    // A second one during the effect would be spent for nothing.
    Tap("AddSteel");
    RunSeconds(2.5f);
    EXPECT_TRUE(steel.inUse);
    // The effect is still running, so this booster stays in stock.
    EXPECT_EQ(steel.Count(), 1);
}

}  // namespace
