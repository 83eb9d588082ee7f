/*
 * Drives the chest chase event through its whole life on a clock that the tests push forward by
 * hand. Starting, winning and finishing all go through one shared data object, and the results are
 * read back from it and from the saved CHEST_CHASE_STARTED flag. The current level is weighed
 * against the unlock level to tell whether the event is open.
 */
#include "progression/chest_chase/chest_chase_data.h"
#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class ChestChaseDataTest : public Testing::WorldTest {
protected:
    ChestChaseData& data = ChestChaseData::Instance();

    ChestChaseDataTest() {
        ABTestHandlerSO::Instance().CHEST_CHASE_UNLOCK_LEVEL = 4;
        // Level 6 lies above the unlock level of 4, so the tests begin with the event open.
        CurrentLevel::Set(6);
    }
};

TEST_F(ChestChaseDataTest, AFreshInstallIsReadyOnceUnlocked) {
    EXPECT_FALSE(data.IsEventStarted());
    EXPECT_FALSE(data.IsEventRunning());
    EXPECT_FALSE(data.IsEventOnCooldown());
    EXPECT_EQ(data.LevelToFinishChase(), -1);
    // Level 3 is below the unlock level of 4, and a locked event reports itself as cooling down.
    CurrentLevel::Set(3);
    EXPECT_TRUE(data.IsEventOnCooldown());

    // Off is tested on its own: no level lies below -1.
    ABTestHandlerSO::Instance().CHEST_CHASE_UNLOCK_LEVEL = -1;
    EXPECT_FALSE(data.IsEventOnCooldown());
}

TEST_F(ChestChaseDataTest, AnEventRunsUntilItsEndAndThenCoolsDown) {
    int finished = 0;
    data.OnEventFinished.Subscribe(*this, [&] {
        // The flag still reads as started while the handlers run; only afterwards does it become
        // -1.
        EXPECT_TRUE(data.IsEventStarted());
        ++finished;
    });
    data.StartEvent();
    EXPECT_TRUE(data.IsEventStarted());
    EXPECT_EQ(Prefs::GetInt("CHEST_CHASE_STARTED"), 1);
    EXPECT_EQ(data.LevelToFinishChase(), 6 + data.LevelsToOpenChest);
    EXPECT_EQ(data.CurrentEventTimeLeft(), data.EventDuration);

    Clock::Skip(TimeSpan::FromSeconds(data.EventDuration - 1));
    EXPECT_TRUE(data.IsEventRunning());
    // One second was left, and the event stops at exactly zero, not a second later.
    Clock::Skip(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(data.IsEventRunning());
    Clock::Skip(TimeSpan::FromSeconds(10));
    EXPECT_EQ(data.CurrentEventTimeLeft(), -10);

    data.FinishEvent();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Prefs::GetInt("CHEST_CHASE_STARTED"), -1);
    EXPECT_EQ(data.LevelToFinishChase(), 6 + data.LevelsToOpenChest);
    EXPECT_TRUE(data.IsEventOnCooldown());
    Clock::Skip(TimeSpan::FromSeconds(data.EventCooldown));
    EXPECT_FALSE(data.IsEventOnCooldown());
    EXPECT_EQ(data.CurrentCooldown(), 0);
}

TEST_F(ChestChaseDataTest, AWinStopsTheClockAndOnlyAPositiveFlagIsStarted) {
    data.StartEvent();
    data.PlayerWonChase();
    EXPECT_FALSE(data.IsEventRunning());
    EXPECT_TRUE(data.IsEventStarted());
    for (const auto& [saved, started] : {std::pair(2, true), std::pair(0, false), std::pair(-1, false)}) {
        Prefs::SetInt("CHEST_CHASE_STARTED", saved);
        EXPECT_EQ(data.IsEventStarted(), started) << saved;
    }
}

}  // namespace
